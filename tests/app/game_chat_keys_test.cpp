#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Eventually.h"
#include "GameSceneFixture.h"
#include "XvfbServer.h"
#include "engine/input/Keys.h"
#include "engine/ui/InputField.h"
#include "engine/window/Window.h"

namespace {

// The game in a real window, a character in the world: keys and typing pushed through SDL's queue.
class GameChatKeysTest : public GameSceneTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(xvfb.ready()) << "Xvfb did not start (scripts/setup installs it)";
        xvfb.Use();
        std::string error;
        window = engine::Window::Open(1280, 720, error);
        ASSERT_NE(window, nullptr) << error;
        Start();
        EnterWorld();
        canvas().canvasGame->SetActive(true);
        canvas().moduleController->SetActive(true);
        link->sent.clear();
    }
    void TearDown() override {
        window.reset();
        engine::Keys::Reset();
    }

    void PushKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void PushText(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Frames with the window's events, as the client runs them, until `done` holds.
    bool RunUntil(const std::function<bool()>& done) {
        return Eventually([&] {
            window->PumpEvents(*scene);
            Frame();
            return done();
        });
    }
    engine::InputField* Field() const { return canvas().inputChat->GetComponent<engine::InputField>(); }
    bool ChatOpen() const { return canvas().inputChat->activeSelf(); }

    XvfbServer xvfb;
    std::unique_ptr<engine::Window> window;
};

TEST_F(GameChatKeysTest, ReturnOpensTheChatInputTypingFillsItAndReturnSendsTheLine) {
    PushKey(SDLK_RETURN, true);
    ASSERT_TRUE(RunUntil([&] { return ChatOpen(); }));
    EXPECT_TRUE(Field()->isSelected());
    PushKey(SDLK_RETURN, false);
    ASSERT_TRUE(RunUntil([] { return SDL_IsTextInputActive() == SDL_TRUE; })) << "the window takes typing";

    PushText("hi ");
    PushText("there");
    ASSERT_TRUE(RunUntil([&] { return Field()->text() == "hi there"; }));
    PushKey(SDLK_RETURN, true);
    ASSERT_TRUE(RunUntil([&] { return !ChatOpen(); }));
    ASSERT_EQ(link->Count("chatMessage"), 1u);
    EXPECT_EQ(*link->Last("chatMessage"), (Json{{"name", "Traveller"}, {"msg", "hi there"}}));
    PushKey(SDLK_RETURN, false);

    // The Return that opened the input was let go while the field had the keys: the next one
    // still opens it.
    PushKey(SDLK_RETURN, true);
    EXPECT_TRUE(RunUntil([&] { return ChatOpen(); }));
}

}  // namespace
