/*
 * Drives one chat bubble through its life in a running scene: created hidden, shown by
 * ShowMessage, counted down by frames and hidden again. SetUp ties the bubble to the player's own
 * character but has it follow a separate speaker object, which the tests can move freely. The
 * expected screen position is worked out afresh from the game camera at each check.
 */
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ChatBox.h"

namespace {

// One after-frame of `dt` seconds of game time.
struct Countdown {
    float dt;
    int lastShownFrame;  // shown after this many frames, hidden on the next
};

}  // namespace

class ChatBoxTest : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
        speaker = scene->CreateObject("speaker");
        speaker->transform()->SetPosition({4, 0, 10});
        canvas().AddChatBubble(character(), speaker);
        // AddChatBubble has to come first, as chatBox is where the new bubble is found. The
        // pointer is borrowed and owns nothing.
        bubble = character().chatBox.get();
        ASSERT_NE(bubble, nullptr);
    }

    // Where the game camera shows a point 2.5 above the speaker.
    engine::Vector2 OverSpeaker() const {
        // Computed on each call from the camera and speaker as they stand, so call it after the
        // frame under test.
        const auto* camera = canvas().cameraGame->GetComponent<engine::Camera>();
        const engine::Vector3 head = speaker->transform()->position() + engine::Vector3(0, 2.5f, 0);
        const engine::Vector3 at = camera->WorldToScreenPoint(head);
        return {at.x, at.y};
    }

    engine::GameObject* speaker = nullptr;
    ChatBox* bubble = nullptr;
};

TEST_F(ChatBoxTest, ANewBubbleStartsHiddenAndALineShowsItWithTheName) {
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->timer, 0);
    bubble->ShowMessage("hello there", "Ann");
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->message->gameObject()->activeSelf());
    EXPECT_TRUE(bubble->nickname->gameObject()->activeSelf());
    EXPECT_EQ(bubble->message->text, "hello there");
    EXPECT_EQ(bubble->nickname->text, "Ann");
    EXPECT_EQ(bubble->timer, 8);
}

TEST_F(ChatBoxTest, TheBubbleExpiresWhenItsTimeIsUpEvenOnAFrameThatLandsOnExactlyZero) {
    // 8 s in frames of 0.3 s ends inside the 27th; in frames of 0.25 s the 32nd lands on 0 exactly.
    for (const Countdown c : {Countdown{0.3f, 26}, Countdown{0.25f, 31}}) {
        SCOPED_TRACE(c.dt);
        bubble->ShowMessage("line", "Ann");
        // At 0.3 s, 26 frames make 7.8 s and leave 0.2 s; at 0.25 s, 31 frames make 7.75 s and
        // leave 0.25 s. One more frame ends either run.
        for (int frame = 1; frame <= c.lastShownFrame; ++frame) {
            Frame(c.dt);
            ASSERT_TRUE(bubble->gameObject()->activeSelf()) << "after frame " << frame;
        }
        Frame(c.dt);
        EXPECT_FALSE(bubble->gameObject()->activeSelf());
        EXPECT_FALSE(bubble->message->gameObject()->activeSelf());
        // The 27th frame of 0.3 s overshoots to 8.1 s, yet the timer must read 0 and not -0.1.
        EXPECT_EQ(bubble->timer, 0);
        Frame(c.dt);
        EXPECT_FALSE(bubble->gameObject()->activeSelf()) << "and stays hidden";
    }
}

TEST_F(ChatBoxTest, ASecondLineReplacesTheFirstAndRestartsTheEightSeconds) {
    bubble->ShowMessage("first", "Ann");
    RunFor(5);
    bubble->ShowMessage("second", "Ann");
    // Had the second line kept the first one's clock, the bubble would have gone 3 s into this
    // run. The 7.9 s and then 0.2 s more straddle its own 8 s.
    RunFor(7.9f);
    EXPECT_TRUE(bubble->gameObject()->activeSelf()) << "12.9 s after the first line";
    EXPECT_EQ(bubble->message->text, "second");
    RunFor(0.2f);
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
}

TEST_F(ChatBoxTest, TheBubbleFollowsItsSpeakerOnScreen) {
    bubble->ShowMessage("over here", "Ann");
    Frame();
    const auto* rect = bubble->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(rect->anchoredPosition.x, OverSpeaker().x, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, OverSpeaker().y, 1e-3f);
    // A copy, since rect points at the live component and will show the new position after the
    // next frame.
    const engine::Vector2 before = rect->anchoredPosition;

    speaker->transform()->SetPosition({6, 0, 10});
    Frame();
    EXPECT_NEAR(rect->anchoredPosition.x, OverSpeaker().x, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition.y, OverSpeaker().y, 1e-3f);
    EXPECT_NE(rect->anchoredPosition.x, before.x) << "moved with the speaker";
}

TEST_F(ChatBoxTest, MarkupInALineOrANameIsShownAsTyped) {
    bubble->ShowMessage("<color=red>red</color> text", "<color=#00f>Ann</color>");
    EXPECT_EQ(bubble->message->visibleText(), "<color=red>red</color> text");
    EXPECT_EQ(bubble->nickname->visibleText(), "<color=#00f>Ann</color>");
    // Stops the test here if there is no run, since the next check reads the first one.
    ASSERT_EQ(bubble->message->Runs().size(), 1u) << "one run, in the label's own colour";
    EXPECT_EQ(bubble->message->Runs()[0].text, "<color=red>red</color> text");
}
