/*
 * Calls Death and TakeDamage on a bare GeneralBehavior and checks the tallies they leave in
 * data().currentProgress, plus the kill event sent to analytics. Results are looked up by
 * achievement type and id, since both calls keep several tallies.
 */
#include "CombatFixture.h"
#include "TickWorld.h"
#include "state/Progress.h"
#include "world/combat/GeneralBehavior.h"

namespace {

struct KillCount {
    int count;
    std::vector<std::string> events;
};

TEST_F(CombatTest, TheKillCounterReportsUpToNinetyNineAndAtRoundCounts) {
    engine::GameObject* body = scene->CreateObject("combatant");
    auto* combatant = body->AddComponent<GeneralBehavior>();
    auto counter = std::make_shared<Progress>();
    counter->achivementType = AchivementType::Kill;
    counter->id = 15000;
    character().progress = {counter};
    Options& wolf = Creature("wolf", {1, 0, 0}, UnitFamily::Wolf, 41);
    // The count set here decides the event: 99 and 150 are reported, 100 is not. Analytics is
    // cleared in each round so that earlier events don't mix in.
    for (const KillCount& kills : {KillCount{99, {"kills_count = 99"}}, KillCount{100, {}}, KillCount{150, {"kills_count = 150"}}}) {
        SCOPED_TRACE(kills.count);
        engine::Analytics::Clear();
        counter->count = kills.count;
        combatant->Death(&wolf);
        EXPECT_EQ(engine::Analytics::Sent(), kills.events);
    }
    // Three rounds mean three wolf deaths, tallied under the unit id 41 and under 15000. Both read
    // 3 although counter was set to 150, so this tally is kept apart from the character's
    // progress.
    int wolves = 0, any = 0;
    for (const auto& kept : data().currentProgress) {
        if (kept->achivementType != AchivementType::Kill) continue;
        if (kept->id == 41) wolves = kept->count;
        if (kept->id == 15000) any = kept->count;
    }
    EXPECT_EQ(wolves, 3);
    EXPECT_EQ(any, 3);

    Options& bear = Creature("bear", {1, 0, 0}, UnitFamily::Bear, 42);
    combatant->Death(&bear);
    for (const auto& kept : data().currentProgress)
        EXPECT_FALSE(kept->achivementType == AchivementType::Kill && kept->id == 42) << "bears are not counted by unit";
}

TEST_F(CombatTest, ADamageTakenCountsTheWholeDamageAndOneAttackInBothCounters) {
    engine::GameObject* body = scene->CreateObject("combatant");
    auto* combatant = body->AddComponent<GeneralBehavior>();
    combatant->TakeDamage(12.9f, nullptr);
    combatant->TakeDamage(-3.7f, nullptr);
    struct Counter {
        AchivementType type;
        int id, count;
    };
    // 12.9 adds 12 and -3.7 adds -3, giving 9; rounding -3.7 down to -4 would give 8. The negative
    // blow still counts as an attack.
    for (const Counter& expected : {Counter{AchivementType::Damage, 777, 9}, Counter{AchivementType::Damage, 0, 9},
                                    Counter{AchivementType::Attack, 777, 2}, Counter{AchivementType::Attack, 0, 2}}) {
        // -1 makes a missing counter fail instead of passing for a count.
        int found = -1;
        for (const auto& kept : data().currentProgress)
            if (kept->achivementType == expected.type && kept->id == expected.id) found = kept->count;
        EXPECT_EQ(found, expected.count) << static_cast<int>(expected.type) << " " << expected.id;
    }
}

}  // namespace
