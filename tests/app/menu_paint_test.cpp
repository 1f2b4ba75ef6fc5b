/*
 * Draws the game scene off-screen and compares pictures pixel by pixel to see that a change of
 * state can be seen. The fixture builds the scene with storage in a temporary folder, a fixed
 * clock and no server connection, and runs one frame. A test then changes a control, calls Paint
 * before and after, and counts with Differing how many pixels changed within the control's
 * rectangle.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DefaultContent.h"
#include "TempDir.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/FixedClock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/window/FramePainter.h"
#include "net/SocketIOComponent.h"
#include "scene/GameScene.h"
#include "ui/ManagerCanvas.h"

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The game scene drawn off-screen as the window draws it.
class MenuPaint : public ::testing::Test {
protected:
    MenuPaint() {
        engine::Clock::Set(std::make_unique<engine::FixedClock>(*engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26)));
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Prefs::Open(dir.str());
        engine::Credentials::Open(dir.str());
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, DefaultContent());
        for (engine::Transform* root : scene->roots())
            for (auto* client : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true))
                client->autoConnect = false;
        scene->RunFrame(1.0f / 60.0f);
    }
    ~MenuPaint() override {
        // The scene is destroyed while the preferences and the clock it may use are still there.
        scene.reset();
        engine::Prefs::Close();
        engine::Clock::Set(nullptr);
        engine::Time::Reset();
    }

    SurfacePtr Paint() {
        std::string error;
        EXPECT_TRUE(painter.Paint(*scene, nullptr, error)) << error;
        // A copy, because the painter draws into its own target: a picture kept from one Paint
        // must not change with the next.
        return SurfacePtr(SDL_DuplicateSurface(painter.target().surface()), SDL_FreeSurface);
    }
    // Pixels that differ within a screen rectangle (y up from the bottom-left).
    static int Differing(const SDL_Surface* a, const SDL_Surface* b, const engine::Rect& r) {
        int n = 0;
        // Surface rows count down from the top. On a picture 720 high, a rectangle from y 100 to
        // 120 starts at row 720 - 120 = 600 and covers rows 600 to 619.
        const int top = a->h - static_cast<int>(r.yMax());
        for (int y = top; y < top + static_cast<int>(r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.xMax()); ++x) {
                const auto* pa = static_cast<const uint8_t*>(a->pixels) + y * a->pitch + x * 4;
                const auto* pb = static_cast<const uint8_t*>(b->pixels) + y * b->pitch + x * 4;
                // Compares three of a pixel's four bytes and adds one for a pixel that differs,
                // however much it does.
                n += memcmp(pa, pb, 3) != 0;
            }
        return n;
    }

    TempDir dir;
    std::unique_ptr<engine::Scene> scene;
    engine::FramePainter painter;
};

TEST_F(MenuPaint, RememberMeShowsWhetherItIsOn) {
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    // The server list and the language screen are put away so that neither is drawn over the
    // toggle.
    canvas.ClosePanelSelectServer();
    canvas.moduleSystemLanguage->SetActive(false);
    engine::Toggle* remember = canvas.menuToggleRememberMe.get();
    ASSERT_NE(remember, nullptr);
    ASSERT_TRUE(remember->IsInteractable());
    ASSERT_FALSE(remember->isOn());
    const engine::Rect rect = engine::ScreenRectOf(*remember->gameObject());
    // A square as wide as the toggle is high: for a toggle of 200 by 30, the leftmost 30 by 30.
    // The label to the right of it is left out.
    const engine::Rect box{rect.x, rect.y, rect.height, rect.height};  // the box sits at its left end

    SurfacePtr off = Paint();
    ASSERT_TRUE(remember->Click());
    SurfacePtr on = Paint();
    // Asks for more than 40 changed pixels, so a few stray ones are not enough to count as a
    // visible mark.
    EXPECT_GT(Differing(off.get(), on.get(), box), 40);
    remember->Click();
    // Back to off, the box must match the first picture exactly, which shows that the difference
    // came from the toggle and not from drawing twice.
    EXPECT_EQ(Differing(off.get(), Paint().get(), box), 0);
}

}  // namespace
