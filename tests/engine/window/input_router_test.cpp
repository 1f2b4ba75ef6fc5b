#include "WindowTestScene.h"
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/window/InputRouter.h"

using namespace engine;

namespace {

class InputRouterTest : public WindowTest {
protected:
    // Window coordinates: y down from the top of the 720-pixel-high screen.
    void Mouse(Uint32 type, int x, int yUp) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = 719 - yUp;
        router.Handle(e, scene, 720);
    }
    void Click(int x, int yUp) {
        Mouse(SDL_MOUSEBUTTONDOWN, x, yUp);
        Mouse(SDL_MOUSEBUTTONUP, x, yUp);
    }
    void Type(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof e.text.text);
        router.Handle(e, scene, 720);
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        router.Handle(e, scene, 720);
    }

    InputRouter router;
};

TEST_F(InputRouterTest, AClickRunsTheTopmostInteractableWidgetWhenReleasedOverIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    int runs = 0;
    auto* button = MakeWidget<Button>("Ok", canvas, {100, 100}, {80, 40});
    button->onClick.AddListener([&] { ++runs; });
    Click(140, 120);
    EXPECT_EQ(runs, 1);

    // Held down it shows pressed; let go elsewhere it does not run.
    Mouse(SDL_MOUSEBUTTONDOWN, 140, 120);
    EXPECT_EQ(router.pressed(), button);
    Mouse(SDL_MOUSEBUTTONUP, 400, 400);
    EXPECT_EQ(router.pressed(), nullptr);
    EXPECT_EQ(runs, 1);

    // A panel on top blocks it; a locked button takes nothing.
    auto* cover = MakeWidget<Image>("Cover", canvas, {0, 0}, {300, 300});
    Click(140, 120);
    EXPECT_EQ(runs, 1);
    cover->gameObject()->SetActive(false);
    button->interactable = false;
    Click(140, 120);
    EXPECT_EQ(runs, 1);

    auto* toggle = MakeWidget<Toggle>("Remember", canvas, {500, 100}, {40, 40});
    Click(520, 120);
    EXPECT_TRUE(toggle->isOn());

    auto* slider = MakeWidget<Slider>("Volume", canvas, {600, 300}, {200, 20});
    Mouse(SDL_MOUSEBUTTONDOWN, 650, 310);
    EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
    Mouse(SDL_MOUSEBUTTONUP, 650, 310);
}

TEST_F(InputRouterTest, TypingGoesToTheFocusedFieldAndReturnEndsTheEdit) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeWidget<InputField>("Login", canvas, {100, 100}, {200, 40});
    std::vector<std::string> ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    Type("ignored");  // nothing focused yet
    EXPECT_EQ(field->text(), "");

    Click(150, 120);
    Type("pl");
    Type("ä");
    Type("y");
    Key(SDLK_BACKSPACE, true);
    Key(SDLK_BACKSPACE, true);  // a two-byte character goes whole
    EXPECT_EQ(field->text(), "pl");
    Key(SDLK_w, true);  // typed keys are the field's, not the stick's
    EXPECT_EQ(ThumbStick::Vertical(), 0.0f);
    Key(SDLK_RETURN, true);
    EXPECT_EQ(ended, std::vector<std::string>{"pl"});

    // Clicking another widget ends the edit too.
    auto* button = MakeWidget<Button>("Ok", canvas, {400, 100}, {80, 40});
    Click(150, 120);
    Click(420, 120);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_TRUE(button->isSelected());
    Type("x");
    EXPECT_EQ(field->text(), "pl");
}

TEST_F(InputRouterTest, ReturnSubmitsTheFieldAndAKeyLetGoWhileTypingIsReleasedForTheGame) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* field = MakeWidget<InputField>("Chat", canvas, {100, 100}, {200, 40});
    std::vector<std::string> ended, submitted;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });

    Key(SDLK_SPACE, true);
    EXPECT_TRUE(Keys::GetKey("space"));
    field->Select();  // as the game focuses a field
    router.SyncTextInput();
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE) << "typing is taken while a field has the focus";
    Key(SDLK_SPACE, false);
    EXPECT_FALSE(Keys::GetKey("space")) << "the release reaches the game";
    Key(SDLK_x, true);
    EXPECT_FALSE(Keys::GetKey("x")) << "a press does not";

    Type("go");
    Key(SDLK_RETURN, true);
    EXPECT_EQ(ended, std::vector<std::string>{"go"});
    EXPECT_EQ(submitted, std::vector<std::string>{"go"});

    // Clicking another widget ends the edit without submitting it.
    MakeWidget<Button>("Ok", canvas, {400, 100}, {80, 40});
    Click(150, 120);
    Click(420, 120);
    EXPECT_EQ(ended.size(), 2u);
    EXPECT_EQ(submitted.size(), 1u);
    router.SyncTextInput();
    EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
}

TEST_F(InputRouterTest, DirectionKeysDriveTheStickAndEveryKeyPassesByName) {
    Key(SDLK_w, true);
    EXPECT_EQ(ThumbStick::Vertical(), 1.0f);
    Key(SDLK_RIGHT, true);
    // Diagonally the stick is at its rim, as far out as straight ahead.
    EXPECT_NEAR(ThumbStick::Vertical(), 0.70710678f, 1e-6f);
    EXPECT_NEAR(ThumbStick::Horizontal(), 0.70710678f, 1e-6f);
    Key(SDLK_a, true);
    EXPECT_EQ(ThumbStick::Horizontal(), 0.0f);  // left and right cancel
    EXPECT_EQ(ThumbStick::Vertical(), 1.0f);
    Key(SDLK_RIGHT, false);
    EXPECT_NEAR(ThumbStick::Horizontal(), -0.70710678f, 1e-6f);  // up and left now

    Key(SDLK_SPACE, true);
    EXPECT_TRUE(Keys::GetKey("space"));
    EXPECT_TRUE(Keys::GetKey("w"));
    Key(SDLK_SPACE, false);
    EXPECT_FALSE(Keys::GetKey("space"));
    EXPECT_NEAR(ThumbStick::Vertical(), 0.70710678f, 1e-6f);  // other keys leave the stick alone

    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    router.Handle(lost, scene, 720);
    EXPECT_EQ(ThumbStick::Vertical(), 0.0f);
    EXPECT_EQ(ThumbStick::Horizontal(), 0.0f);
}

}  // namespace

namespace {

// Notes each press, and whether the primary button was down at it.
class PressProbe : public Component {
public:
    int presses = 0;
    bool heldAtPress = false;
    void OnMouseDown() override {
        ++presses;
        heldAtPress = MouseButtons::GetButton(MouseButtons::kPrimary);
    }
};

class WorldPressTest : public InputRouterTest {
protected:
    WorldPressTest() {
        MouseButtons::Reset();
        GameObject* eye = scene.CreateObject("Camera");
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        GameObject* crate = scene.CreateObject("Crate");
        crate->transform()->SetPosition({0, 0, 10});  // fills the middle of the screen
        crate->AddComponent<SphereCollider>()->radius = 2.0f;
        probe = crate->AddComponent<PressProbe>();
    }
    ~WorldPressTest() override { MouseButtons::Reset(); }

    PressProbe* probe = nullptr;
};

}  // namespace

TEST_F(WorldPressTest, APressOverAColliderReachesItWithThePrimaryButtonDown) {
    Mouse(SDL_MOUSEBUTTONDOWN, 640, 360);
    EXPECT_EQ(probe->presses, 1);
    EXPECT_TRUE(probe->heldAtPress);
    Mouse(SDL_MOUSEBUTTONUP, 640, 360);
    EXPECT_EQ(probe->presses, 1);  // the release presses nothing
    EXPECT_FALSE(MouseButtons::GetButton(MouseButtons::kPrimary));

    Click(40, 40);  // empty ground
    EXPECT_EQ(probe->presses, 1);
}

TEST_F(WorldPressTest, ATapOnAWidgetDoesNotPressTheWorldBehindIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    int runs = 0;
    auto* button = MakeWidget<Button>("Attack", canvas, {600, 340}, {80, 40});
    button->onClick.AddListener([&] { ++runs; });
    Click(640, 360);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(probe->presses, 0);

    // A locked button and a plain panel still keep the press for the screens.
    button->interactable = false;
    Click(640, 360);
    button->gameObject()->SetActive(false);
    MakeWidget<Image>("Panel", canvas, {560, 300}, {160, 120});
    Click(640, 360);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(probe->presses, 0);

    Click(640, 260);  // below the panel, still over the crate
    EXPECT_EQ(probe->presses, 1);
}
