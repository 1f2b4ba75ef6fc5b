/*
 * Checks the geometry of the menu screens: the diagnostics overlay must cover no usable control,
 * and controls must stay inside the window at several sizes. MenuScreens supplies the screens as
 * callbacks, the tests open them one after another in the same scene, and Controls gathers what
 * can be operated at that moment. Rectangles are then compared in screen coordinates.
 */
#include <functional>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "shell/ManagerSettings.h"

namespace {

// A label for failure traces and the call that brings the screen up.
struct MenuScreen {
    std::string name;
    std::function<void(ManagerCanvas&)> open;
};

// Every menu screen a new user meets, reached through the screen controller as the buttons reach it.
std::vector<MenuScreen> MenuScreens() {
    // The order matters, because a screen opens on top of the state left by the ones before it.
    // The sign-in entry, for example, closes the server panel that the entry before it opened.
    return {
        {"language", [](ManagerCanvas& c) { c.ShowSystemSelectLanguage(); }},
        {"terms", [](ManagerCanvas& c) { c.ShowSystemLicenseAgreement(); }},
        {"servers", [](ManagerCanvas& c) { c.ShowPanelSelectServer(); }},
        {"sign-in", [](ManagerCanvas& c) { c.ClosePanelSelectServer(); }},
        {"guest", [](ManagerCanvas& c) { c.moduleGuestEntrace->SetActive(true); }},
        {"warning", [](ManagerCanvas& c) { c.moduleWarningEntrace->SetActive(true); }},
        {"account", [](ManagerCanvas& c) { c.SelectModuleMenuAccount(); }},
        {"creation", [](ManagerCanvas& c) { c.SelectModuleCreateCharacter("1"); }},
        {"settings", [](ManagerCanvas&) { ManagerSettings::instance->SelectSettingsInMenu(); }},
        {"settings language", [](ManagerCanvas&) { ManagerSettings::instance->SelectLanguage(); }},
    };
}

class MenuLayout : public GameSceneTest {
protected:
    void SetUp() override { Build(); }
    // The screen size is global and outlives the fixture. Without the reset, a size set here would
    // carry over into later tests in the same process.
    void TearDown() override { engine::Screen::Reset(); }

    // The controls a user can operate now, anywhere on the screen.
    std::vector<engine::Selectable*> Controls() const {
        std::vector<engine::Selectable*> out;
        // The search starts at the scene's roots, so it also picks up controls on other canvases
        // that are active together with the menu.
        for (engine::Transform* root : scene->roots())
            for (engine::Selectable* s : root->gameObject()->GetComponentsInChildren<engine::Selectable>(false))
                if (s->IsInteractable()) out.push_back(s);
        return out;
    }
    // The comparisons are strict, so rectangles that merely touch do not overlap: with x ranges 0
    // to 10 and 10 to 20, 10 < 10 is false.
    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
};

TEST_F(MenuLayout, TheDiagnosticsOverlayCoversNoControlOfAnyMenuScreenAndStaysOnScreen) {
    engine::GameObject* overlay = Object("UI/canvasDiagnostics/DevStats");
    ASSERT_NE(overlay, nullptr);
    for (const MenuScreen& screen : MenuScreens()) {
        SCOPED_TRACE(screen.name);
        screen.open(canvas());
        const engine::Rect stats = engine::ScreenRectOf(*overlay);
        EXPECT_GE(stats.x, 0);
        EXPECT_LE(stats.yMax(), 720);
        const std::vector<engine::Selectable*> controls = Controls();
        // Without this check a screen with no controls would pass, as the loop below would have
        // nothing to compare.
        EXPECT_FALSE(controls.empty());
        for (engine::Selectable* control : controls)
            EXPECT_FALSE(Overlap(stats, engine::ScreenRectOf(*control->gameObject()))) << control->gameObject()->name;
    }
    // The first character slot in particular.
    canvas().SelectModuleMenuAccount();
    EXPECT_FALSE(Overlap(engine::ScreenRectOf(*overlay), engine::ScreenRectOf(*canvas().menuCharacterButtons[0])));
    // Its texts are read from the left: a long line of device facts loses its end, not its start.
    for (const char* text : {"UI/canvasDiagnostics/DevStats/txtFPS", "UI/canvasDiagnostics/DevStats/txtSceneLoad"})
        EXPECT_EQ(Object(text)->GetComponent<engine::Text>()->alignment, engine::TextAlignment::Left) << text;
}

TEST_F(MenuLayout, EveryMenuControlStaysOnScreenInASmallerWindow) {
    for (const engine::Vector2 size : {engine::Vector2{900, 600}, engine::Vector2{1280, 720}, engine::Vector2{800, 720}}) {
        // The size is set before Build, so the scene is created at that size and the run through
        // the screens starts from a fresh one.
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        Build();
        for (const MenuScreen& screen : MenuScreens()) {
            SCOPED_TRACE(screen.name + " at " + std::to_string(static_cast<int>(size.x)) + " x " +
                         std::to_string(static_cast<int>(size.y)));
            screen.open(canvas());
            for (engine::Selectable* control : Controls()) {
                const engine::Rect r = engine::ScreenRectOf(*control->gameObject());
                const std::string name = control->gameObject()->name;
                // Half a unit of slack absorbs rounding: at 900 wide, a right edge of 900.5 still
                // passes.
                EXPECT_GE(r.x, -0.5f) << name;
                EXPECT_GE(r.y, -0.5f) << name;
                EXPECT_LE(r.xMax(), size.x + 0.5f) << name;
                EXPECT_LE(r.yMax(), size.y + 0.5f) << name;
            }
        }
    }
    // The settings button above all.
    engine::Screen::SetSize(900, 600);
    const engine::Rect settings = engine::ScreenRectOf(*Object("UI/canvasMenu/buttonSettingsMenu"));
    EXPECT_GT(settings.x, 450);
    EXPECT_LE(settings.xMax(), 900);
    EXPECT_LE(settings.yMax(), 600);
}

}  // namespace
