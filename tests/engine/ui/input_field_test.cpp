/*
 * Checks a text input field's character limit, password masking, typed entry and placeholder. The
 * fixture's two listeners write value changes and ends of edits into one shared list, so a test
 * can compare both the order and the number of notifications with an exact sequence.
 */
#include "UiScene.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        field = MakeWidget<InputField>("Login", MakeCanvas("Canvas"));
        field->onValueChanged.AddListener([this](std::string s) { events.push_back("changed:" + s); });
        field->onEndEdit.AddListener([this](std::string s) { events.push_back("end:" + s); });
    }

    InputField* field;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(InputFieldTest, TheLimitCountsCharactersNotBytes) {
    field->SetCharacterLimit(4);
    field->SetText("Привет");  // two bytes per letter
    // Six letters take twelve bytes here; a limit of four keeps four letters, which is eight
    // bytes. Counting bytes would leave two letters.
    EXPECT_EQ(field->text(), "Прив");
    field->SetText("ab");
    EXPECT_EQ(field->text(), "ab");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abcd");
    // Lowering the limit trims the text already held, from "abcd" to "ab", and reports it as a
    // change.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(events, (std::vector<std::string>{"changed:Прив", "changed:ab", "changed:abcd", "changed:ab"}));
}

TEST_F(InputFieldTest, APasswordShowsOneStarPerCharacter) {
    field->contentType = InputContentType::Password;
    field->SetText("пароль1");
    // Six two-byte letters and one digit make thirteen bytes but seven stars.
    EXPECT_EQ(field->displayText(), "*******");
    EXPECT_EQ(field->text(), "пароль1");
    field->contentType = InputContentType::Standard;
    EXPECT_EQ(field->displayText(), "пароль1");
}

TEST_F(InputFieldTest, TheUserTypesOnlyIntoAnInteractableField) {
    EXPECT_TRUE(field->Enter("hero"));
    EXPECT_TRUE(field->Enter("hero"));  // unchanged: only the end of the edit
    EXPECT_EQ(events, (std::vector<std::string>{"changed:hero", "end:hero", "end:hero"}));

    // Emptied so that the check below sees events from the refused entries alone.
    events.clear();
    field->interactable = false;
    EXPECT_FALSE(field->Enter("villain"));
    field->interactable = true;
    field->gameObject()->SetActive(false);
    EXPECT_FALSE(field->Enter("villain"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(field->text(), "hero");
}

TEST_F(InputFieldTest, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    auto* hint = MakeWidget<Text>("placeholder", field);
    hint->text = "Enter your login";
    field->SetText("hero");
    field->SetPlaceholder(hint);
    EXPECT_FALSE(hint->enabled()) << "a field that already holds a text hides it at once";
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
    EXPECT_TRUE(field->Enter("h"));
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(field->text(), "h") << "the hint is never part of the text";
    // Detached while hidden: if the field still held the hint, emptying the text would show it
    // again.
    field->SetPlaceholder(nullptr);
    field->SetText("");
    EXPECT_FALSE(hint->enabled()) << "a field no longer holding it leaves it alone";
}
