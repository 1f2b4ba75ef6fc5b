/*
 * Steps the player through frames of 1/16 s and checks, on either side of each time limit, what
 * the stance clocks have done to the sword, the sounds, the animator and the movement lock.
 * Drawing and sheathing go through PlayerPhases::Both(), while the long blocked hit runs just the
 * clock and PlayerPhases::AfterFrame(). The frames of a test build on each other, so an added or
 * removed step shifts the later times in it.
 */
#include "PlayerPhases.h"

#include <memory>

#include "engine/audio/AudioLog.h"
#include "engine/math/Random.h"
#include "shell/ManagerSound.h"

namespace {

// Frames of 1/16 s: the recorder clock and the stance clocks land on exact values.
constexpr float kStep = 0.0625f;

// The comparisons are evaluated before the +=, so each play adds 1 or 0. A clip played on an
// object other than channel2 is not counted, so a zero does not prove that the clip was silent
// everywhere.
size_t Plays(const ManagerSound::Clip& clip) {
    size_t n = 0;
    for (const auto& play : engine::AudioLog::plays()) n += play.clip == clip && play.objectName == "channel2";
    return n;
}

}  // namespace

class AfterFrame : public PlayerTest {
protected:
    const ManagerSound& sound() const { return *ManagerSound::instance; }
    // A null reference counts as not shown, so EXPECT_FALSE(Shown(...)) also passes when the
    // object is absent; the checks for true are what prove that it exists.
    bool Shown(const engine::Ref<engine::GameObject>& object) const { return object && object->activeSelf(); }
};

TEST_F(AfterFrame, DrawingTheSwordShowsItAt0_2SoundsOnceAt0_35AndEndsAfter0_6) {
    ASSERT_FALSE(Shown(player().MySword)) << "the player enters with the sword sheathed";
    ASSERT_TRUE(Shown(player().nojni));
    player().atarget = true;
    player().atargetObj = Target({0, 0, 10});

    // Frame k reads the clock at (k - 1) / 16 s after the frame that changed the stance.
    PlayerPhases::Both(kStep);
    EXPECT_TRUE(animator().GetBool("inaim"));
    EXPECT_TRUE(animator().GetBool("aim_move"));
    EXPECT_FALSE(animator().GetBool("base_move"));
    EXPECT_TRUE(player().lockMove) << "the player stands still while drawing";
    // Frame 4 reads 3/16 = 0.1875 s, still short of 0.2, and frame 5 reads 4/16 = 0.25 s, so the
    // sword must appear in exactly that frame.
    for (int k = 2; k <= 4; ++k) PlayerPhases::Both(kStep);
    EXPECT_FALSE(Shown(player().MySword)) << "0.1875 s";
    PlayerPhases::Both(kStep);
    EXPECT_TRUE(Shown(player().MySword)) << "0.25 s";
    EXPECT_FALSE(Shown(player().nojni));
    // Frames 6 and 7 read 0.3125 s and 0.375 s, one on each side of the 0.35 s sound.
    PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOnAudio), 0u) << "0.3125 s";
    PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOnAudio), 1u) << "0.375 s";
    EXPECT_TRUE(player().swordOn);
    // Frame 10 reads 0.5625 s and frame 11 reads 0.625 s, so the end at 0.6 s falls between them.
    for (int k = 8; k <= 10; ++k) PlayerPhases::Both(kStep);
    EXPECT_TRUE(player().lockMove) << "0.5625 s";
    PlayerPhases::Both(kStep);
    EXPECT_FALSE(player().lockMove) << "0.625 s: drawn";
    EXPECT_FALSE(animator().GetBool("inaim"));
    EXPECT_TRUE(animator().GetBool("attack_r"));
    EXPECT_FALSE(animator().GetBool("attack_l"));
    EXPECT_TRUE(animator().GetBool("end_attack"));
    EXPECT_FALSE(player().swordOn);
    EXPECT_FALSE(animator().isRecording());
    // Another 1.25 s in the finished stance would expose a clock that starts again or a second
    // sound.
    for (int k = 0; k < 20; ++k) PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOnAudio), 1u) << "one sound for the draw";
    EXPECT_TRUE(Shown(player().MySword));
}

TEST_F(AfterFrame, SheathingSoundsOnceAfter0_5AndStowsTheSwordAfter0_9) {
    player().atarget = true;
    player().atargetObj = Target({0, 0, 10});
    // Drawing ends in frame 11, so 12 frames leave the player free to move. The log is cleared
    // afterwards so that the draw's own sound cannot count in the checks below.
    for (int k = 0; k < 12; ++k) PlayerPhases::Both(kStep);
    ASSERT_FALSE(player().lockMove);
    engine::AudioLog::Clear();

    player().atarget = false;
    PlayerPhases::Both(kStep);
    EXPECT_TRUE(animator().GetBool("outaim"));
    EXPECT_TRUE(animator().GetBool("base_move"));
    EXPECT_FALSE(animator().GetBool("aim_move"));
    EXPECT_TRUE(player().lockMove);
    // Frame 9 reads exactly 8/16 = 0.5 s and is still silent, so the limit itself is excluded and
    // the sound belongs to frame 10.
    for (int k = 2; k <= 9; ++k) PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOffAudio), 0u) << "0.5 s";
    PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOffAudio), 1u) << "0.5625 s";
    // Frame 15 reads 14/16 = 0.875 s and frame 16 reads 0.9375 s, around the 0.9 s at which the
    // sword is put away.
    for (int k = 11; k <= 15; ++k) PlayerPhases::Both(kStep);
    EXPECT_TRUE(Shown(player().MySword)) << "0.875 s";
    EXPECT_TRUE(player().lockMove);
    PlayerPhases::Both(kStep);
    EXPECT_FALSE(Shown(player().MySword)) << "0.9375 s: stowed";
    EXPECT_TRUE(Shown(player().nojni));
    EXPECT_FALSE(player().lockMove);
    EXPECT_FALSE(animator().GetBool("outaim"));
    EXPECT_FALSE(animator().GetBool("attack_r"));
    EXPECT_FALSE(player().swordOff);
    for (int k = 0; k < 20; ++k) PlayerPhases::Both(kStep);
    EXPECT_EQ(Plays(sound().swordOffAudio), 1u) << "one sound for the sheathe";
    EXPECT_EQ(Plays(sound().swordOnAudio), 0u);
}

TEST_F(AfterFrame, TheStickSetsNoNewGoalWhileTheSwordIsDrawn) {
    player().atarget = true;
    player().atargetObj = Target({0, 0, 10});
    engine::ThumbStick::Set(1, 0);
    // The stance changes after this frame's direction was taken: its goal is the last one.
    PlayerPhases::Both(kStep);
    const engine::Vector3 goal = player().moveTo;
    EXPECT_NEAR(goal.x, 0.0357143f, 1e-6) << "1/16 s at 40/70 a second";
    // Frame 11 releases lockMove after its direction was taken, so the goal still stands there and
    // frame 12 is the first to move it.
    for (int k = 2; k <= 11; ++k) PlayerPhases::Both(kStep);
    EXPECT_EQ(player().moveTo, goal);
    PlayerPhases::Both(kStep);
    EXPECT_GT(player().moveTo.x, goal.x) << "drawn: the stance walks";
}

TEST_F(AfterFrame, TheBlockedHitShowsSparksAndSoundsThenTheCounterKickThenTheStanceEnds) {
    auto script = std::make_unique<engine::ScriptedRandomSource>(std::initializer_list<double>{1});
    // The source is moved into Random on the next line, so a plain pointer is taken first to ask
    // later how many draws are left. It is valid while that source stays installed.
    engine::ScriptedRandomSource* draws = script.get();
    engine::Random::SetSource(std::move(script));
    // A blocked hit leaves the stance clock running; from 1.25 s every window edge falls on a frame.
    player().defenderStanceTimer = 1.25f;
    player().lockMove = true;
    // BeginFrame() has to come first, because it sets the frame length that the after-frame phase
    // takes off the stance clock.
    auto step = [] {
        engine::Time::BeginFrame(kStep);
        PlayerPhases::AfterFrame();
    };

    step();
    // 1.25 - 1/16 = 1.1875 is exact in a float, as are the later multiples of 1/16, so the clock
    // can be compared with plain equality.
    EXPECT_EQ(player().defenderStanceTimer, 1.1875f);
    EXPECT_TRUE(Shown(player().sparkBlock));
    EXPECT_EQ(animator().GetFloat("other_state_num"), 1);
    EXPECT_EQ(animator().currentState(), "BT Other State");
    ASSERT_EQ(Plays(sound().blockAudioList.at(1)), 1u) << "the clip the draw chose";
    EXPECT_EQ(draws->Remaining(), 0u);
    // Step 8 leaves 1.25 - 8/16 = 0.75 s without a kick, and step 9 leaves 0.6875 s with one, so
    // the kick window opens between the two.
    for (int k = 2; k <= 8; ++k) step();
    EXPECT_EQ(player().defenderStanceTimer, 0.75f);
    EXPECT_EQ(Plays(sound().blockAudioList.at(1)), 1u) << "one block sound";
    EXPECT_EQ(Plays(sound().CounterAttackFootKickAudio), 0u);
    step();
    EXPECT_EQ(Plays(sound().CounterAttackFootKickAudio), 1u) << "0.6875 s left: the kick";
    for (int k = 10; k <= 12; ++k) step();
    EXPECT_EQ(player().defenderStanceTimer, 0.5f);
    EXPECT_EQ(Plays(sound().CounterAttackFootKickAudio), 1u) << "one kick";
    EXPECT_TRUE(player().lockMove);
    // Step 19 leaves 1.25 - 19/16 = 0.0625 s and step 20 leaves 0. That last step must also clear
    // both audio flags, which would otherwise carry over into the next blocked hit.
    for (int k = 13; k <= 19; ++k) step();
    EXPECT_TRUE(player().lockMove) << "0.0625 s left";
    step();
    EXPECT_EQ(player().defenderStanceTimer, 0);
    EXPECT_FALSE(player().lockMove);
    EXPECT_FALSE(Shown(player().sparkBlock));
    EXPECT_FALSE(animator().GetBool("block"));
    EXPECT_FALSE(player().audioKick);
    EXPECT_FALSE(player().audioBlock);
}

TEST_F(AfterFrame, AShortBlockOnlyEndsItsStance) {
    player().defenderStance = true;
    player().defenderStanceTimer = 0.35f;
    player().lockMove = true;
    animator().SetBool("block", true);
    engine::AudioLog::Clear();
    // Five frames leave 0.35 - 0.3125 = 0.0375 s, less than one frame, so the sixth must stop the
    // clock at exactly 0 and not let it go negative.
    for (int k = 0; k < 6; ++k) PlayerPhases::Both(kStep);
    EXPECT_FALSE(player().defenderStance);
    EXPECT_FALSE(player().lockMove);
    EXPECT_FALSE(animator().GetBool("block"));
    EXPECT_EQ(player().defenderStanceTimer, 0);
    EXPECT_TRUE(engine::AudioLog::plays().empty()) << "no spark window, no kick window: no sound";
    EXPECT_FALSE(Shown(player().sparkBlock));
}
