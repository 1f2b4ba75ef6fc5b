/*
 * Checks the battle manager's damage line, its choice of target and the harm a humanoid does to
 * the player. Random draws are scripted, so damage, blood and sound can be stated exactly, and the
 * order of draws becomes part of what is tested. For targeting, the tests fill aiList themselves
 * and then either run a frame, which picks the nearest creature, or call SwapTarget, which steps
 * through the list by hand.
 */
#include <optional>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "TickWorld.h"
#include "engine/core/Destroy.h"

namespace {

class BattleManagerTest : public CombatTest {
protected:
    // Runs after the base set-up so that its values are not overwritten. The player stands at the
    // origin, which makes a creature's position its distance, and a critical blow multiplies by 3.
    void SetUp() override {
        CombatTest::SetUp();
        tickworld::PlacePlayer({0, 0, 0});
        character().minDmg = 10;
        character().maxDmg = 20;
        character().criticalMultipleer = 3;
    }

    // Which blood effects exist now, by number.
    std::vector<int> Blood() const {
        std::vector<int> shown;
        for (int k = 0; k < 8; ++k)
            if (scene->Find("Blood" + std::to_string(k))) shown.push_back(k);
        return shown;
    }
};

// One row of the damage table. An empty damage means that no blow may reach the creature, which
// differs from a blow of 0.
struct Blow {
    std::string name;
    bool fast, slow, shot, blocking;
    float chance, roll;
    std::vector<double> moreDraws;  // after the roll and the base of 10
    std::optional<float> damage;
    std::vector<int> blood;
    std::vector<std::string> sound;
};

// From a base of 10 a fast blow deals 10, a slow one twice that and a shot a fifth. A roll up to
// and including the chance is critical: slow gives 10 * 2 * 3 = 60, a shot 10 / 5 * 3 = 6. A block
// cancels the critical, the blood and the sound but not the damage: the fast blow with roll 0
// still deals 10.
TEST_F(BattleManagerTest, TheDamageLineByKindOfBlowCriticalRollAndBlock) {
    const std::vector<Blow> blows = {
        {"fast critical at roll = chance", true, false, false, false, 10, 10, {0, 0, 0}, 30, {0}, {"fastAttackAudioList_0"}},
        {"fast critical at chance 0 and roll 0", true, false, false, false, 0, 0, {0, 0, 0}, 30, {0}, {"fastAttackAudioList_0"}},
        {"fast above the chance", true, false, false, false, 10, 10.01f, {2, 0, 0, 0}, 10, {2}, {"fastAttackAudioList_0"}},
        {"slow", false, true, false, false, 10, 50, {3, 0, 0, 0}, 20, {3}, {"slowAttackAudioList_0"}},
        {"slow critical", false, true, false, false, 10, 5, {0, 0, 0}, 60, {5}, {"slowAttackAudioList_0"}},
        {"shot", false, false, true, false, 10, 50, {}, 2, {}, {}},
        {"shot critical", false, false, true, false, 10, 5, {}, 6, {}, {}},
        {"fast on a block, critical roll", true, false, false, true, 10, 0, {}, 10, {}, {}},
        {"slow on a block", false, true, false, true, 10, 50, {}, 20, {}, {}},
        {"shot on a block", false, false, true, true, 10, 50, {}, 2, {}, {}},
        {"no blow under way", false, false, false, false, 10, 0, {}, std::nullopt, {}, {}},
    };
    for (const Blow& blow : blows) {
        SCOPED_TRACE(blow.name);
        // A new creature for each row, so its list of blows holds that row's blow and no earlier
        // one.
        Options& wolf = Creature("wolf " + blow.name, {1, 0, 2});
        wolf.isBlock = blow.blocking;
        character().criticalChance = blow.chance;
        player().fastAttack = blow.fast;
        player().slowAttack = blow.slow;
        player().shoot = blow.shot;
        auto* draws = Script({blow.roll, 10});
        // An unblocked plain melee hit takes four more draws, the first choosing the blood: 2
        // gives Blood2. A critical takes three, and its blood follows the kind of blow: 0 for
        // fast, 5 for slow.
        for (double d : blow.moreDraws) draws->Push(d);
        // The log outlives a row, so earlier sounds would otherwise be counted again.
        engine::AudioLog::Clear();
        battle().AddObjectToDamageLine(wolf.gameObject());
        // The roll and the base are drawn even when no blow is under way, so a change in the
        // number of draws shows up here.
        EXPECT_EQ(draws->Remaining(), 0u);
        // This name hides the table inside the loop body; the loop itself still runs over the
        // table.
        const auto& blows = Species(wolf).blows;
        if (blow.damage) {
            ASSERT_EQ(blows.size(), 1u);
            EXPECT_FLOAT_EQ(blows[0].damage, *blow.damage);
            EXPECT_EQ(blows[0].who, player().skin.get());
        } else {
            EXPECT_TRUE(blows.empty());
        }
        EXPECT_EQ(Blood(), blow.blood);
        EXPECT_EQ(Played(3), blow.sound);
        Frame();  // the blood made here goes with its frame's end only after its time; clear it now
        for (int k = 0; k < 8; ++k)
            if (engine::GameObject* blood = scene->Find("Blood" + std::to_string(k))) engine::Destroy(blood);
        // Gives the destruction a frame, so the next row starts with no blood in the scene.
        Frame();
    }
}

// The rock carries the enemy tag and a fast attack is under way, so the missing creature state is
// what keeps it from being hit or targeted.
TEST_F(BattleManagerTest, ObjectsWithoutCreatureStateAreIgnoredEverywhere) {
    engine::GameObject* rock = scene->CreateObject("rock");
    rock->tag = "Enemy";
    player().fastAttack = true;
    auto* draws = Script({});
    battle().AddObjectToDamageLine(rock);
    battle().CounterAttack(rock);
    battle().aiList = {rock};
    Frame();
    EXPECT_FALSE(player().atargetObj) << "not a target";
    battle().SwapTarget();
    EXPECT_FALSE(player().atargetObj);
    EXPECT_EQ(draws->Remaining(), 0u);
}

// Both creatures stand 3 away, and a newcomer has to be strictly nearer to take over; otherwise
// the target would flip between equals. At 2.99 the third one does, and the markers change with
// it.
TEST_F(BattleManagerTest, TheNearestCreatureIsTheTargetAndTiesKeepTheCurrentOne) {
    Options& first = Creature("first", {3, 0, 0});
    Options& tie = Creature("tie", {0, 0, 3});
    battle().aiList = {first.gameObject(), tie.gameObject()};
    Frame();
    EXPECT_EQ(player().atargetObj.get(), first.gameObject()) << "the first entry, without its marker switched";
    EXPECT_FALSE(first.selectSprite->activeSelf());
    Frame();
    EXPECT_EQ(player().atargetObj.get(), first.gameObject()) << "an equally near one does not take over";

    Options& nearer = Creature("nearer", {0, 0, 2.99f});
    battle().aiList.emplace_back(nearer.gameObject());
    first.selectSprite->SetActive(true);
    Frame();
    EXPECT_EQ(player().atargetObj.get(), nearer.gameObject());
    EXPECT_TRUE(nearer.selectSprite->activeSelf());
    EXPECT_FALSE(first.selectSprite->activeSelf());
}

// SwapTarget steps from entry 0 to entry 1, so b at distance 5 is held although a is at 3. When b
// dies, one frame removes it, drops the manual choice and returns to the nearest, a.
TEST_F(BattleManagerTest, ADeadTargetLeavesTheListAndEndsTheManualChoice) {
    Options& a = Creature("a", {3, 0, 0});
    Options& b = Creature("b", {5, 0, 0});
    battle().aiList = {a.gameObject(), b.gameObject()};
    battle().SwapTarget();
    EXPECT_EQ(player().atargetObj.get(), b.gameObject());
    Frame();
    EXPECT_EQ(player().atargetObj.get(), b.gameObject()) << "chosen by hand, though farther";
    b.isDead = true;
    Frame();
    EXPECT_FALSE(battle().controlSwapAi);
    ASSERT_EQ(battle().aiList.size(), 1u);
    EXPECT_EQ(battle().aiList[0].get(), a.gameObject());
    EXPECT_EQ(player().atargetObj.get(), a.gameObject());
}

// The index moves before the choice is made, so from 0 the presses give 1, 2, 0, 1, which is b, c,
// a, b.
TEST_F(BattleManagerTest, SwapTargetGoesRoundTheListAndWrapsWhenItShrinks) {
    Options& a = Creature("a", {3, 0, 0});
    Options& b = Creature("b", {4, 0, 0});
    Options& c = Creature("c", {5, 0, 0});
    battle().aiList = {a.gameObject(), b.gameObject(), c.gameObject()};
    std::vector<engine::GameObject*> chosen;
    for (int press = 0; press < 4; ++press) {
        battle().SwapTarget();
        chosen.push_back(player().atargetObj.get());
    }
    EXPECT_EQ(chosen, (std::vector<engine::GameObject*>{b.gameObject(), c.gameObject(), a.gameObject(), b.gameObject()}));
    EXPECT_TRUE(b.selectSprite->activeSelf());
    EXPECT_FALSE(a.selectSprite->activeSelf());

    // An index of 2 is left over from a longer list. With one entry it has to wrap to 0 and not
    // read past the end.
    battle().controlSwapNum = 2;
    battle().aiList = {a.gameObject()};
    battle().SwapTarget();
    EXPECT_EQ(battle().controlSwapNum, 0);
    EXPECT_EQ(player().atargetObj.get(), a.gameObject());

    battle().aiList = {a.gameObject(), b.gameObject(), c.gameObject()};
    // From 0 the next entry would be b at 1, which is destroyed, so the step goes on to c at 2.
    battle().controlSwapNum = 0;
    engine::Destroy(b.gameObject());
    battle().SwapTarget();
    EXPECT_EQ(player().atargetObj.get(), c.gameObject()) << "a destroyed entry is passed over";
}

// The damage comes from the unit's config: without it the health stays at 100, with it 12 points
// go and 88 remain. The attacker is remembered as the last to hit the player.
TEST_F(BattleManagerTest, AHumanoidsBlowHurtsThePlayerByItsUnitsAttack) {
    Options& bandit = Creature("bandit", {1, 0, 0}, UnitFamily::Bandit);
    Script({0, 0, 0, 0.2});
    battle().AiInflictDamageOnPlayer(player().skin.get(), nullptr, bandit.gameObject());
    EXPECT_FLOAT_EQ(character().currentHp, 100) << "nothing without the unit";
    battle().AiInflictDamageOnPlayer(player().skin.get(), bandit.config, bandit.gameObject());
    EXPECT_FLOAT_EQ(character().currentHp, 88);
    EXPECT_EQ(player().lastWhoHitMe.get(), bandit.gameObject());
}




}  // namespace
