/*
 * Follows a chat line from the input field to the message on the link. The line can start from a
 * direct call, the send button, the field's submit event or the return key, and the tests count
 * and read what the link has recorded. Sending closes the input even when the line is empty.
 */
#include <string>

#include "GameSceneFixture.h"
#include "engine/input/Keys.h"
#include "engine/ui/InputField.h"
#include "ui/ChatBox.h"

class ChatInput : public GameSceneTest {
protected:
    // The bubble is added because a test reads it through the character's chatBox. The link is
    // cleared last, so messages from entering the world are not counted and sent[0] is the first
    // chat line.
    void SetUp() override {
        Start();
        EnterWorld();
        canvas().canvasGame->SetActive(true);
        canvas().moduleController->SetActive(true);
        canvas().AddChatBubble(character(), player().skin);
        link->sent.clear();
    }
    // Key state is shared beyond one test, so a key left down would reach the next one.
    void TearDown() override { engine::Keys::Reset(); }

    engine::InputField* Field() const { return canvas().inputChat->GetComponent<engine::InputField>(); }
    void Press(bool down) {
        engine::Keys::Set("return", down);
        Frame();
    }
};

TEST_F(ChatInput, ALineIsSentWithThePlayersNameAndTheInputCloses) {
    canvas().inputChat->SetActive(true);
    Field()->SetText("hello all");
    canvas().SendChatMessage(canvas().inputChat.get());
    ASSERT_EQ(link->Count("chatMessage"), 1u);
    EXPECT_EQ(*link->Last("chatMessage"), (Json{{"name", "Traveller"}, {"msg", "hello all"}}));
    EXPECT_FALSE(canvas().inputChat->activeSelf());
    EXPECT_EQ(Field()->text(), "hello all") << "the line stays typed";
    EXPECT_FALSE(character().chatBox->gameObject()->activeSelf()) << "the bubble waits for the server's relay";
}

TEST_F(ChatInput, AnEmptyLineSendsNothingAndTheInputStillCloses) {
    canvas().inputChat->SetActive(true);
    canvas().SendChatMessage(canvas().inputChat.get());
    EXPECT_EQ(link->Count("chatMessage"), 0u);
    EXPECT_FALSE(canvas().inputChat->activeSelf());
}

TEST_F(ChatInput, TheSendButtonAndReturnInTheFieldSendTheLine) {
    canvas().OpenChatInput();
    Type(Field(), "by button");
    Tap("UI/canvasGame/inputChat/buttonSend");
    canvas().OpenChatInput();
    Field()->SetText("by return");
    Field()->onSubmit.Invoke(Field()->text());
    ASSERT_EQ(link->Count("chatMessage"), 2u);
    EXPECT_EQ(link->sent[0].message["msg"], "by button");
    EXPECT_EQ(link->sent[1].message["msg"], "by return");
}

TEST_F(ChatInput, ReturnOpensTheInputWithItsFieldFocusedAndReturnAgainSendsTheLine) {
    Press(true);
    ASSERT_TRUE(canvas().inputChat->activeSelf());
    EXPECT_TRUE(Field()->isSelected());
    // The key has to be released in between, so that the second press counts as a new one and
    // sends the line.
    Press(false);
    Field()->SetText("typed");
    Press(true);
    EXPECT_FALSE(canvas().inputChat->activeSelf());
    ASSERT_EQ(link->Count("chatMessage"), 1u);
    EXPECT_EQ((*link->Last("chatMessage"))["msg"], "typed");
}

TEST_F(ChatInput, ReturnOpensNothingWhereTheHudShowsNoChatButton) {
    canvas().moduleController->SetActive(false);
    Press(true);
    EXPECT_FALSE(canvas().inputChat->activeSelf());
    EXPECT_EQ(link->Count("chatMessage"), 0u);
}
