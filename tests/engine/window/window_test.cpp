/*
 * Runs the engine's window on an Xvfb display, with input going through SDL's own event queue. The
 * fixture opens a 640x400 window for each test. Pushed clicks and resizes take effect while the
 * window pumps its events, so the tests poll for the outcome instead of checking it at once.
 * Present draws the frame that the screenshot and the painter's target are then checked against.
 */
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "WindowTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/window/Window.h"
#include "XvfbServer.h"

using namespace engine;

namespace {

class WindowUnderXvfb : public WindowTest {
protected:
    // A failed assertion here ends SetUp, and GoogleTest then skips the test body, so the tests
    // can use `window` without a null check.
    void SetUp() override {
        ASSERT_TRUE(xvfb.ready()) << "Xvfb did not start (scripts/setup installs it)";
        xvfb.Use();
        std::string error;
        window = Window::Open(640, 400, error);
        ASSERT_NE(window, nullptr) << error;
    }
    void TearDown() override { window.reset(); }

    // Pumps until `done` holds, at most 5 s.
    template <typename F>
    bool PumpUntil(F done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            window->PumpEvents(scene);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
        // number on error, so the last two both fail the test.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Declared before the window, so the server is destroyed after it.
    XvfbServer xvfb;
    std::unique_ptr<Window> window;
};

TEST_F(WindowUnderXvfb, AClickAtAButtonsCentreRunsIt) {
    EXPECT_EQ(Screen::width(), 640);
    EXPECT_EQ(Screen::height(), 400);
    Canvas* canvas = MakeCanvas("Canvas");
    auto* button = MakeWidget<Button>("Ok", canvas, {200, 100}, {120, 50});
    button->gameObject()->AddComponent<Image>()->color = Color::green();
    int runs = 0;
    button->onClick.AddListener([&] { ++runs; });
    std::string error;
    ASSERT_TRUE(window->Present(scene, error)) << error;

    const Vector2 centre = ScreenRectOf(*button->gameObject()).center();
    // The layout measures y up from the bottom and SDL down from the top: a centre of (260, 125)
    // on a 400-pixel-high screen becomes y = 400 - 1 - 125 = 274.
    const int x = static_cast<int>(centre.x), y = Screen::height() - 1 - static_cast<int>(centre.y);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    EXPECT_TRUE(PumpUntil([&] { return runs == 1; }));
}

TEST_F(WindowUnderXvfb, ScreenshotsHaveTheWindowsSizeAndFollowAResize) {
    MakeWidget<Image>("Panel", MakeCanvas("Canvas"), {10, 10}, {100, 100})->color = Color::red();
    // Cleans up on the early return of a failed ASSERT too. The error_code overload reports a
    // failed removal without throwing, which matters inside a destructor.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    std::random_device rd;
    folder.path = std::filesystem::temp_directory_path() / ("sc-window-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder.path);
    const auto& dir = folder.path;
    std::string error;
    ASSERT_TRUE(window->Present(scene, error)) << error;
    const std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(window->SaveScreenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 640);
    EXPECT_EQ(png->h, 400);
    SDL_FreeSurface(png);

    // A resize reaches the screen size (the layout follows it) and the next frame's size.
    SDL_SetWindowSize(window->handle(), 800, 500);
    // The new size arrives through window events, so it may take several pumps to show.
    EXPECT_TRUE(PumpUntil([] { return Screen::width() == 800 && Screen::height() == 500; }));
    ASSERT_TRUE(window->Present(scene, error)) << error;
    EXPECT_EQ(window->painter().target().width(), 800);
}

}  // namespace
