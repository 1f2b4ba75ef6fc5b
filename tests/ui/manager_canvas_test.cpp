/*
 * Checks how the screen controller switches between the menu and world views, toggles the waiting
 * screen, shows and closes the message box, and hides groups of modules. It also covers the
 * floating notices, which are created as children of parentItemBuyText, take their text from the
 * current language and remove themselves after a while. The fixture builds the scene and runs one
 * frame, so tests begin in the menu view.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "shell/ManagerSettings.h"
#include "ui/TextLifeTime.h"

namespace {

class ScreenController : public GameSceneTest {
protected:
    void SetUp() override {
        Build();
        Frame();
    }

    // Notices come back in child order, which the tests rely on as the order of creation. The
    // pointers are raw, so read them before running frames that may destroy the notices.
    std::vector<engine::GameObject*> FloatingNotices() const {
        std::vector<engine::GameObject*> notices;
        engine::Transform* layer = canvas().parentItemBuyText.get();
        for (int i = 0; i < layer->childCount(); ++i) notices.push_back(layer->GetChild(i)->gameObject());
        return notices;
    }
};

// A snapshot of the four view roots. The defaulted comparison lets a test check them together, so
// a half-finished switch fails.
struct ViewState {
    bool game, controller, menu, world;
    bool operator==(const ViewState&) const = default;
};

ViewState View(const ManagerCanvas& c) {
    return {c.canvasGame->activeSelf(), c.moduleController->activeSelf(), c.canvasMenu->activeSelf(),
            c.world->activeSelf()};
}

TEST_F(ScreenController, ChangeCanvasSwapsTheViewsAndTwiceReturnsToTheStart) {
    // The world's root stays active in the menu view (its managers run from the start).
    EXPECT_EQ(View(canvas()), (ViewState{false, false, true, true}));
    canvas().ChangeCanvas();
    EXPECT_EQ(View(canvas()), (ViewState{true, true, false, true}));
    canvas().ChangeCanvas();
    // Coming back from the world turns the world root off, so this menu state has world false
    // where the first one had it true.
    EXPECT_EQ(View(canvas()), (ViewState{false, false, true, false}));

    // From the world view, twice returns to the world view.
    canvas().ChangeCanvas();
    const ViewState world = View(canvas());
    canvas().ChangeCanvas();
    canvas().ChangeCanvas();
    EXPECT_EQ(View(canvas()), world);
}

TEST_F(ScreenController, WaitingScreenToggles) {
    canvas().ShowModuleWaiting();
    EXPECT_TRUE(canvas().moduleWaiting->activeSelf());
    // The same call hides the screen again, so callers have to pair their calls.
    canvas().ShowModuleWaiting();
    EXPECT_FALSE(canvas().moduleWaiting->activeSelf());
}

TEST_F(ScreenController, MessageBoxShowsTheLatestMessageUntilItsOkIsPressed) {
    canvas().ServerError("first");
    EXPECT_TRUE(canvas().moduleMessage->activeInHierarchy());
    // The second message replaces the first in the same box; there is no queue, and one press of
    // OK closes it.
    canvas().ServerError("second");
    EXPECT_EQ(canvas().moduleMessageText->text, "second");
    Frame();
    EXPECT_TRUE(canvas().moduleMessage->activeSelf()) << "nothing but its control closes the box";

    auto* ok = Object("UI/canvasOverlay/moduleMessage/buttonOk")->GetComponent<engine::Button>();
    ASSERT_TRUE(ok->Click());
    EXPECT_FALSE(canvas().moduleMessage->activeSelf());
    // The box works in the world view too.
    canvas().ChangeCanvas();
    canvas().ServerError("in the world");
    // The menu canvas is off in this view, so the box has to hang under a parent that stays
    // active, here canvasOverlay.
    EXPECT_TRUE(canvas().moduleMessage->activeInHierarchy());
}

TEST_F(ScreenController, DisableAllModulesHidesTheMenuModules) {
    // The modules are switched on first, since one that was already hidden would pass without
    // being touched.
    for (auto* module : {&canvas().moduleAuthorization, &canvas().moduleMenuAccount, &canvas().moduleCreateCharacter,
                         &canvas().cameraMenu, &canvas().moduleGuestEntrace})
        (*module)->SetActive(true);
    canvas().DisableAllModules();
    for (auto* module : {&canvas().moduleAuthorization, &canvas().moduleMenuAccount, &canvas().moduleCreateCharacter,
                         &canvas().cameraMenu, &canvas().moduleGuestEntrace})
        EXPECT_FALSE((*module)->activeSelf()) << (*module)->name;
}

TEST_F(ScreenController, CloseAllModuleHidesTheNpcWindowsWaitingDeathAndLoot) {
    const std::vector<engine::Ref<engine::GameObject>*> closed = {
        &canvas().moduleBarman, &canvas().moduleVendor, &canvas().moduleWaiting,
        &canvas().moduleRessurection, &canvas().moduleCraft, &canvas().moduleTakeLoot};
    for (auto* module : closed) (*module)->SetActive(true);
    // Switched on as a counterexample: CloseAllModule has to leave it open.
    canvas().moduleQuest->SetActive(true);
    canvas().CloseAllModule();
    for (auto* module : closed) EXPECT_FALSE((*module)->activeSelf()) << (*module)->name;
    EXPECT_TRUE(canvas().moduleQuest->activeSelf()) << "the quest list is not one of them";
}

struct NoticeCase {
    Language language;
    std::string lootFail;
    std::string rubiesFail;
};

// The table is indexed by the numeric value of Language, so its order must match the enum. A value
// outside it gives "other"; a negative one becomes a huge size_t and ends there too.
std::string LanguageName(Language language) {
    static const char* const kNames[] = {"ru", "en", "fr", "cn", "pt", "es", "de"};
    const auto code = static_cast<size_t>(language);
    return code < std::size(kNames) ? kNames[code] : "other";
}

// GoogleTest finds this overload by argument lookup and prints the language's name for a parameter
// in place of its raw bytes.
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << LanguageName(c.language); }

class Notices : public ScreenController, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Notices, RefusalsShowAFloatingNoticeInRussianOrEnglish) {
    // The language has to be set before the calls below, because a notice gets its text when it is
    // shown.
    ManagerSettings::instance->language = GetParam().language;

    canvas().ShowMessageTakeLootFail();
    canvas().ShowMessageBuyRubiesFail();
    const std::vector<engine::GameObject*> notices = FloatingNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0]->GetComponent<TextLifeTime>()->text->text, GetParam().lootFail);
    EXPECT_EQ(notices[1]->GetComponent<TextLifeTime>()->text->text, GetParam().rubiesFail);
}

INSTANTIATE_TEST_SUITE_P(Languages, Notices,
                         ::testing::Values(NoticeCase{Language::en, "Insufficient inventory space", "Not enough rubies"},
                                           NoticeCase{Language::ru, "Недостаточно места в инвентаре",
                                                      "Недостаточно рубинов"},
                                           // Other languages keep the notice template's own text.
                                           NoticeCase{Language::fr, "", ""}, NoticeCase{Language::pt, "", ""}),
                         [](const auto& info) { return LanguageName(info.param.language); });

TEST_F(ScreenController, NoticesDestroyThemselvesAndNoneIsMadeWithoutTheirLayer) {
    canvas().ShowMessageTakeLootFail();
    ASSERT_EQ(FloatingNotices().size(), 1u);
    // Eighty frames outlast a notice's lifetime; nothing else in the test removes it.
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_TRUE(FloatingNotices().empty());

    // The raw pointer keeps the old layer reachable after the controller's reference is cleared,
    // so its children can still be counted.
    engine::Transform* layer = canvas().parentItemBuyText.get();
    canvas().parentItemBuyText = nullptr;
    EXPECT_EQ(canvas().CreateFloatingNotice(), nullptr);
    canvas().ShowMessageBuyRubiesFail();  // no layer: nothing to show, nothing breaks
    Frame();
    EXPECT_EQ(layer->childCount(), 0) << "no notice was made under the old layer";
    EXPECT_FALSE(canvas().moduleMessage->activeSelf()) << "nor shown as a message instead";
}

}  // namespace
