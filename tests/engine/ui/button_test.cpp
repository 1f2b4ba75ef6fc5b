/*
 * Drives Button::Click directly, without a pointer or hit test, and looks at its return value and
 * at which listeners ran. It also covers the selection, which all widgets share.
 */
#include "UiScene.h"

#include "engine/ui/Button.h"

#include <functional>
#include <stdexcept>

using namespace engine;

namespace {

// Builds canvas, panel and button as a chain. The panel in between lets a test hide a parent
// without touching the button or the canvas.
class ButtonTest : public UiTest {
protected:
    ButtonTest() {
        canvas = MakeCanvas("Canvas");
        panel = scene.CreateObject("Panel", canvas->transform());
        button = MakeWidget<Button>("Ok", panel->transform());
        button->onClick.AddListener([this] { ++clicks; });
    }

    Canvas* canvas;
    GameObject* panel;
    Button* button;
    int clicks = 0;
};

}  // namespace

TEST_F(ButtonTest, AClickRunsTheListenerOnce) {
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, AClickOnAHiddenOrLockedButtonDoesNothing) {
    struct Case {
        const char* what;
        std::function<void(bool shown)> set;
    };
    const Case cases[] = {
        {"object inactive", [this](bool shown) { button->gameObject()->SetActive(shown); }},
        {"parent inactive", [this](bool shown) { panel->SetActive(shown); }},
        {"not interactable", [this](bool shown) { button->interactable = shown; }},
        {"component disabled", [this](bool shown) { button->SetEnabled(shown); }},
        {"canvas disabled", [this](bool shown) { canvas->SetEnabled(shown); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(false);
        EXPECT_FALSE(button->Click());
        EXPECT_EQ(clicks, 0);
        // Undoes the case, so the next one is blocked by its own condition alone. The click
        // counter is shared by the table and must stay 0 throughout.
        c.set(true);
        EXPECT_TRUE(button->IsInteractable());
    }
}

TEST_F(ButtonTest, ListenersMayChangeTheButtonWhileItRuns) {
    std::vector<std::string> ran;
    button->onClick.RemoveAllListeners();
    // A listener added during a click waits for a later one, and destroying the button does not
    // stop those still to run.
    button->onClick.AddListener([&] {
        ran.push_back("first");
        button->onClick.AddListener([&] { ran.push_back("added"); });
        Destroy(button->gameObject());
    });
    button->onClick.AddListener([&] {
        ran.push_back("throws");
        // Click must contain the exception: "last" still runs and the call returns true.
        throw std::runtime_error("listener fault");
    });
    button->onClick.AddListener([&] { ran.push_back("last"); });
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "throws", "last"}));
    EXPECT_FALSE(button->Click());  // destroyed
    scene.RunFrame(0.02f);
}

TEST_F(ButtonTest, OneWidgetIsSelectedAtATime) {
    Button* other = MakeWidget<Button>("Other", canvas);
    button->Select();
    EXPECT_TRUE(button->isSelected());
    other->Select();
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(Selectable::selected(), other);
    // Hiding the selected widget clears the selection, so selected() does not go on pointing at a
    // hidden one.
    other->gameObject()->SetActive(false);
    EXPECT_EQ(Selectable::selected(), nullptr);
}
