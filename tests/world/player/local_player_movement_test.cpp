/*
 * Checks what the player's controller does in a frame besides moving: it sends timed position
 * reports, shifts the minimap with them, ends gathering on a step, counts down the attack cooldown
 * and answers keys. Tests set fields or keys, run frames of a fixed length and then read the
 * recorded messages, the character or the animator. The timers carry over from frame to frame, so
 * the number of frames run before a check is part of the test. The last test swaps in a controller
 * that only records its combat actions.
 */
#include "PlayerPhases.h"

#include <vector>

#include "world/interaction/InteractiveBar.h"

namespace {

// 1/16 s: 0.3 s runs out on frame 5 and each 0.2 s after it on the fourth frame.
constexpr float kStep = 0.0625f;

}  // namespace

class LocalPlayer : public PlayerTest {
protected:
    // Counts all reports sent since the test began, so finding the frame of a single report takes
    // a comparison of before and after.
    size_t Reports() const { return link->Count("setUserData"); }
};

TEST_F(LocalPlayer, TheReportComesOnFrames5_9And13AtOneSixteenthOfASecond) {
    Connected(true);
    std::vector<int> frames;
    // The timer starts at 0.3 and 0.3 - 5 * 0.0625 = -0.0125 brings the first report. Set to 0.2,
    // it falls below zero again after four frames, at -0.05.
    for (int k = 1; k <= 13; ++k) {
        const size_t before = Reports();
        Frame(kStep);
        if (Reports() > before) frames.push_back(k);
    }
    // Adding 0.2 to the overshoot instead of setting it would bring the third report on frame 12.
    EXPECT_EQ(frames, (std::vector<int>{5, 9, 13}));
    EXPECT_FLOAT_EQ(player().dataSendRate, 0.2f);
}

TEST_F(LocalPlayer, TheReportTimerStandsWhileDeadAndGoesOnFromWhereItWas) {
    Connected(true);
    for (int k = 0; k < 3; ++k) PlayerPhases::Frame(kStep);
    EXPECT_FLOAT_EQ(player().dataSendRate, 0.1125f);
    player().lockDeath = true;
    // These 20 frames last 1.25 s, enough for several reports if the timer ran on.
    for (int k = 0; k < 20; ++k) PlayerPhases::Frame(kStep);
    EXPECT_EQ(Reports(), 0u);
    EXPECT_FLOAT_EQ(player().dataSendRate, 0.1125f);
    player().lockDeath = false;
    // The timer goes from 0.1125 to 0.05 here, and to -0.0125 on the next frame, which sends the
    // report.
    PlayerPhases::Frame(kStep);
    EXPECT_EQ(Reports(), 0u);
    PlayerPhases::Frame(kStep);
    EXPECT_EQ(Reports(), 1u) << "0.3 s of play in all";
}

TEST_F(LocalPlayer, TheReportReachesTheServerWithTheGhostsPositionAndMovesTheMinimap) {
    Connected(true);
    player().minimapScaleX = 2;
    player().minimapScaleY = 3;
    ghost().SetLocalPosition({1.5f, 0, -2});
    // Ghost and model stand apart so that the checks can tell them apart: the report takes the
    // ghost's position, the minimap the model's. Only Frame is run, since the step after the frame
    // would pull the model toward the ghost.
    model().SetLocalPosition({4, 0, -1});
    for (int k = 0; k < 4; ++k) PlayerPhases::Frame(kStep);
    ASSERT_EQ(Reports(), 0u);
    EXPECT_EQ(player().minimapPlayer->anchoredPosition.x, 0) << "the minimap moves with the report";
    PlayerPhases::Frame(kStep);
    ASSERT_EQ(Reports(), 1u);
    const auto& report = *link->Last("setUserData");
    EXPECT_EQ(report["posx"], "1.5");
    EXPECT_EQ(report["posz"], "-2");
    EXPECT_EQ(player().minimapPlayer->anchoredPosition.x, 8) << "the model's x by the marker's scale";
    EXPECT_EQ(player().minimapPlayer->anchoredPosition.y, -3) << "its z by the other scale";
    // The marker's scales play no part here: 4 * -6 = -24 and -1 * -6 = 6.
    EXPECT_EQ(player().minimap->anchoredPosition.x, -24) << "the map image slides 6 a unit the other way";
    EXPECT_EQ(player().minimap->anchoredPosition.y, 6);
}

TEST_F(LocalPlayer, WalkingEndsTheGatheringBarsWork) {
    InteractiveBar& bar = *canvas().moduleInteractiveBarResource;
    bar.interactiveTarget = Target({2, 0, 2}, "Resource");
    PlayerPhases::Frame(kStep);
    EXPECT_TRUE(bar.interactiveTarget) << "standing still keeps it";
    animator().SetBool("takeresource", true);
    // A light push of 0.2 is enough; the same frame clears both the bar's target and the
    // animator's gathering flag.
    engine::ThumbStick::Set(0, 0.2f);
    PlayerPhases::Frame(kStep);
    EXPECT_FALSE(bar.interactiveTarget);
    EXPECT_FALSE(animator().GetBool("takeresource"));
    EXPECT_EQ(player().status, "base_move");
}

TEST_F(LocalPlayer, PGivesHealthAndEnergyUpToTheirMaximaOnlyWithTheDeveloperOption) {
    character().currentHp = 30;
    character().currentEnergy = 50;
    engine::Keys::Set("p", true);
    PlayerPhases::Frame(kStep);
    EXPECT_EQ(character().currentHp, 30) << "not without the option";
    EXPECT_EQ(character().currentEnergy, 50);
    // The key is let go for a frame so that setting it again counts as a new press.
    engine::Keys::Set("p", false);
    PlayerPhases::Frame(kStep);

    player().developerKeys = true;
    engine::Keys::Set("p", true);
    PlayerPhases::Frame(kStep);
    EXPECT_EQ(character().currentHp, 100) << "capped at the maximum";
    EXPECT_EQ(character().currentEnergy, 100);
    PlayerPhases::Frame(kStep);
    EXPECT_EQ(character().currentHp, 100) << "once per press; full stays full";
    EXPECT_EQ(character().currentEnergy, 100);
}

TEST_F(LocalPlayer, TheAttackCooldownRunsDownWithTheFrames) {
    player().attackCooldown = 0.1f;
    PlayerPhases::Frame(kStep);
    EXPECT_FLOAT_EQ(player().attackCooldown, 0.0375f);
    PlayerPhases::Frame(kStep);
    // The last step may overshoot, 0.0375 - 0.0625 = -0.025, and the value then stays there. A
    // finished cooldown is therefore zero or less, not exactly zero.
    EXPECT_FLOAT_EQ(player().attackCooldown, -0.025f);
    PlayerPhases::Frame(kStep);
    EXPECT_FLOAT_EQ(player().attackCooldown, -0.025f) << "it stops once it is over";
}

TEST_F(LocalPlayer, RefreshSkinsTakesTheNamedBodyTextureAndKeepsItsOwnForAnUnknownName) {
    character().skin = "texture_skin_03";
    player().RefreshSkins();
    EXPECT_EQ(player().flesh->textureBody, "texture_skin_03");
    // No texture has this name, so the body keeps the one the first call gave it.
    character().skin = "texture_skin_99";
    player().RefreshSkins();
    EXPECT_EQ(player().flesh->textureBody, "texture_skin_03");
}

namespace {

// The controller with its combat actions recorded instead of run.
class ActionProbe : public LocalPlayerMovement {
public:
    // Letters are added in the order of the calls, so one string shows both which actions ran and
    // in what order.
    std::string calls;
    void Attack() override { calls += "G"; }
    void AttackSlow() override { calls += "F"; }
    void Block() override { calls += "V"; }
    // Recorded as E, although the key that triggers it is space.
    void Evade() override { calls += "E"; }
};

}  // namespace

TEST_F(LocalPlayer, TheCombatKeysActOnlyInTheCombatStanceOutsideARollAndAMeleeAttack) {
    // The probe wakes as the controller of the world.
    auto* probe = scene->CreateObject("probe")->AddComponent<ActionProbe>();
    // Were another controller in charge, the probe would record nothing and the cases that expect
    // no calls would pass for the wrong reason.
    ASSERT_EQ(LocalPlayerMovement::instance.get(), probe);
    struct Case {
        const char* name;
        bool stance, rolling, attacking;
        const char* calls;
    };
    const Case cases[] = {
        {"free movement", false, false, false, ""},
        {"combat stance", true, false, false, "EVGF"},
        {"rolling", true, true, false, ""},
        {"in a melee attack", true, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        probe->calls.clear();
        probe->atarget = c.stance;
        probe->lockRoll = c.rolling;
        probe->lockAttack = c.attacking;
        // All four keys go down in the same frame, so EVGF is the order in which the controller
        // handles them.
        for (const char* key : {"space", "v", "g", "f"}) engine::Keys::Set(key, true);
        PlayerPhases::Frame(kStep);
        EXPECT_EQ(probe->calls, c.calls);
        // Released for a whole frame, so that the next case starts with new presses and not with
        // held keys.
        for (const char* key : {"space", "v", "g", "f"}) engine::Keys::Set(key, false);
        PlayerPhases::Frame(kStep);
    }
}
