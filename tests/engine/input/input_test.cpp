/*
 * Checks the static input state: named keys, the thumb stick, touch buttons and mouse buttons. For
 * keys and mouse buttons, Set may come between frames, and the next BeginFrame turns it into a
 * press or release that is reported for one frame. The stick, touch buttons and the held state of
 * a mouse button answer at once. All of this outlives a test, so the fixture resets it before and
 * after.
 */
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"
#include "engine/input/ThumbStick.h"
#include "engine/input/TouchButtons.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    InputTest() { Reset(); }
    ~InputTest() override { Reset(); }
    static void Reset() {
        Time::Reset();
        Keys::Reset();
        ThumbStick::Reset();
        TouchButtons::Reset();
        MouseButtons::Reset();
    }
    // Moves just the clock on, with no scene involved; that is enough for keys and mouse buttons
    // to see a new frame.
    static void NextFrame() { Time::BeginFrame(0.02f); }
};

}  // namespace

TEST_F(InputTest, KeyDownAndUpLastOneFrame) {
    NextFrame();
    Keys::Set("space", true);
    NextFrame();
    EXPECT_TRUE(Keys::GetKeyDown("space"));
    EXPECT_TRUE(Keys::GetKey("space"));
    NextFrame();
    EXPECT_FALSE(Keys::GetKeyDown("space"));
    EXPECT_TRUE(Keys::GetKey("space"));

    Keys::Set("space", true);  // still held: no new press
    NextFrame();
    EXPECT_FALSE(Keys::GetKeyDown("space"));

    Keys::Set("space", false);
    NextFrame();
    EXPECT_TRUE(Keys::GetKeyUp("space"));
    EXPECT_FALSE(Keys::GetKey("space"));
    NextFrame();
    EXPECT_FALSE(Keys::GetKeyUp("space"));
}

TEST_F(InputTest, APressAndReleaseBetweenFramesIsNotLost) {
    Keys::Set("e", true);
    Keys::Set("e", false);
    NextFrame();
    // Both changes fell between two frames, so down and up are true together while the key is not
    // held. Comparing the held state from frame to frame would miss the press.
    EXPECT_TRUE(Keys::GetKeyDown("e"));
    EXPECT_TRUE(Keys::GetKeyUp("e"));
    EXPECT_FALSE(Keys::GetKey("e"));
    EXPECT_FALSE(Keys::GetKeyDown("q"));
}

TEST_F(InputTest, StickAxesStayInRange) {
    // Values outside -1 to 1 are clamped, not refused: -2 becomes -1 and Set still returns true.
    EXPECT_TRUE(ThumbStick::Set(0.5f, -2.0f));
    EXPECT_FLOAT_EQ(ThumbStick::Horizontal(), 0.5f);
    EXPECT_FLOAT_EQ(ThumbStick::Vertical(), -1.0f);
    // Comparisons with NaN are false, so a clamp could let it through; it is refused and the
    // former values stay.
    EXPECT_FALSE(ThumbStick::Set(std::numeric_limits<float>::quiet_NaN(), 0.0f));
    EXPECT_FLOAT_EQ(ThumbStick::Horizontal(), 0.5f);
    ThumbStick::Reset();
    EXPECT_FLOAT_EQ(ThumbStick::Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(ThumbStick::Vertical(), 0.0f);
}

TEST_F(InputTest, TouchButtonsHoldAPressedStatePerName) {
    TouchButtons::Set("attack", true);
    EXPECT_TRUE(TouchButtons::IsPressed("attack"));
    // A name that was never set reads as not pressed.
    EXPECT_FALSE(TouchButtons::IsPressed("block"));
    TouchButtons::Set("attack", false);
    EXPECT_FALSE(TouchButtons::IsPressed("attack"));
}

TEST_F(InputTest, TheMouseButtonIsHeldAtOnceAndItsPressAndReleaseLastOneFrame) {
    NextFrame();
    MouseButtons::Set(0, true);
    EXPECT_TRUE(MouseButtons::GetButton(0));  // a press callback sees it held
    // The press edge waits for the next frame even though the held state has already changed; the
    // release below splits the same way.
    EXPECT_FALSE(MouseButtons::GetButtonDown(0));
    EXPECT_FALSE(MouseButtons::GetButton(1));
    NextFrame();
    EXPECT_TRUE(MouseButtons::GetButtonDown(0));
    NextFrame();
    EXPECT_FALSE(MouseButtons::GetButtonDown(0));
    EXPECT_TRUE(MouseButtons::GetButton(0));
    MouseButtons::Set(0, false);
    EXPECT_FALSE(MouseButtons::GetButton(0));
    NextFrame();
    EXPECT_TRUE(MouseButtons::GetButtonUp(0));
    NextFrame();
    EXPECT_FALSE(MouseButtons::GetButtonUp(0));

    // Buttons the mouse has not are never held.
    MouseButtons::Set(7, true);
    MouseButtons::Set(-1, true);
    EXPECT_FALSE(MouseButtons::GetButton(7));
    EXPECT_FALSE(MouseButtons::GetButton(-1));
}
