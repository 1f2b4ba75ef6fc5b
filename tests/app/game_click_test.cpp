/*
 * Builds the game scene inside the test process, shows it in a window on a virtual display and
 * opens the server list with a mouse click. The click goes in as SDL events, PumpEvents passes
 * them from the queue to the scene, and frames run until the list is active. The fixture sets up
 * the clock, screen, time and storage that the scene shares with the whole process, and puts them
 * back or closes them afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Eventually.h"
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
#include "engine/window/Window.h"
#include "net/SocketIOComponent.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "XvfbServer.h"

namespace {

// The game scene in a real window: a click pushed through SDL's queue at a button's centre.
class GameWindowTest : public ::testing::Test {
protected:
    GameWindowTest() {
        // A fixed time makes every run see the same date.
        engine::Clock::Set(std::make_unique<engine::FixedClock>(*engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26)));
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Prefs::Open(dir.str());
        engine::Credentials::Open(dir.str());
    }
    ~GameWindowTest() override {
        // Window and scene go first, while storage and clock are still in place; left to the
        // members' own destructors, they would go after those were closed.
        window.reset();
        scene.reset();
        engine::Prefs::Close();
        engine::Clock::Set(nullptr);
        engine::Screen::Reset();
        engine::Time::Reset();
    }

    // An object by its path from a root, inactive ones included.
    engine::GameObject* Object(const std::string& path) {
        for (engine::Transform* root : scene->roots()) {
            const std::string& name = root->gameObject()->name;
            // The slash keeps a root "UI" from matching "UIExtra/list". For "UI/canvasMenu" the
            // root is "UI" and Find gets "canvasMenu". A root without the object does not end the
            // search, so another of the same name is tried.
            if (path.rfind(name + "/", 0) == 0)
                if (engine::Transform* found = root->Find(path.substr(name.size() + 1))) return found->gameObject();
        }
        ADD_FAILURE() << "no object at " << path;
        return nullptr;
    }

    TempDir dir;
    XvfbServer xvfb;
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Window> window;
};

TEST_F(GameWindowTest, AClickAtTheServerButtonsCentreOpensTheServerList) {
    ASSERT_TRUE(xvfb.ready()) << "Xvfb did not start (scripts/setup installs it)";
    xvfb.Use();
    std::string error;
    window = engine::Window::Open(1280, 720, error);
    ASSERT_NE(window, nullptr) << error;

    // Static, so the content is loaded once and outlives the scene built from it.
    static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok()) << content.error;
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, *content.pack);
    // Switched off before the first frame, on inactive objects too, so that the test needs no
    // server.
    for (engine::Transform* root : scene->roots())
        for (auto* client : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true)) client->autoConnect = false;
    engine::GameObject* button = Object("UI/canvasMenu/moduleAuthorization/panelAuthorization/buttonSelectedServer");
    engine::GameObject* list = Object("UI/canvasMenu/moduleAuthorization/panelSelectServer");
    ASSERT_TRUE(button && list);
    // At most 1200 frames of 1/60 second, which is 20 seconds of game time.
    for (int frame = 0; frame < 1200 && !button->activeInHierarchy(); ++frame) scene->RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(button->activeInHierarchy());
    ASSERT_FALSE(list->activeInHierarchy());
    ASSERT_TRUE(window->Present(*scene, error)) << error;

    const engine::Vector2 centre = engine::ScreenRectOf(*button).center();
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(centre.x);
        // The scene counts y up from the bottom and SDL down from the top: in a window 720 high, a
        // centre at 360 becomes 720 - 1 - 360 = 359.
        e.button.y = engine::Screen::height() - 1 - static_cast<int>(centre.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    EXPECT_TRUE(Eventually([&] {
        window->PumpEvents(*scene);
        scene->RunFrame(1.0f / 60.0f);
        return list->activeInHierarchy();
    }));
}

}  // namespace
