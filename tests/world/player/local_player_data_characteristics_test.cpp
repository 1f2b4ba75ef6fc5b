/*
 * Checks how buffs enter the player's characteristics and how they leave again. Each test adds
 * buffs, calls RefreshMyCharacteristics() and then reads the rows and the character's values;
 * where time passes, UpdateBuffs() has to run before the refresh.
 */
#include <memory>
#include <string>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "state/BuffData.h"

namespace {

// The player unit of the pack: attack 10, health 100.
class BuffedCharacteristics : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        live().RefreshMyCharacteristics();
    }

    BuffDataRef Bonus(float attack, float health) const {
        // The definition is copied before it is changed, so the pack's own buff keeps its values.
        auto d = std::make_shared<BuffData>(*Buff(4));
        d->addAttack = attack;
        d->addHealth = health;
        return d;
    }
    float Count(CharacteristicType type) const {
        for (const auto& row : live().MyCharacteristics)
            if (row->type == type) return row->Count;
        // ASSERT macros cannot be used in a function that returns a value, so a missing row is
        // reported here and 0 is returned.
        ADD_FAILURE() << "no row";
        return 0;
    }
};

struct IdleBuff {
    const char* name;
    bool iconShown;
    float seconds;
};

class BuffsWithoutBonus : public BuffedCharacteristics, public ::testing::WithParamInterface<IdleBuff> {};

TEST_P(BuffsWithoutBonus, GiveNothingWhileARunningOneCounts) {
    auto idle = AddBuff(Bonus(5, 0), GetParam().seconds);
    // The icon object exists once AddBuff() has returned, so it can be hidden no earlier than
    // here.
    idle->gObject->SetActive(GetParam().iconShown);
    live().RefreshMyCharacteristics();
    EXPECT_EQ(Count(CharacteristicType::Attack), 10);
    EXPECT_FLOAT_EQ(character().maxDmg, 12.2f);

    // The idle buff stays in place beside the running one. If it counted as well, attack would be
    // 10 + 5 + 5 = 20 and not 15.
    AddBuff(Bonus(5, 0), 30);
    live().RefreshMyCharacteristics();
    EXPECT_EQ(Count(CharacteristicType::Attack), 15);
    EXPECT_FLOAT_EQ(character().minDmg, 11.55f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuffsWithoutBonus,
                         ::testing::Values(IdleBuff{"Hidden", false, 30}, IdleBuff{"DurationZero", true, 0},
                                           IdleBuff{"MinusTwenty", true, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BuffedCharacteristics, TheMaximumHealthFallsWhenTheBuffEnds) {
    ASSERT_EQ(character().maxHp, 100);
    AddBuff(Bonus(0, 50), 2);

    data().UpdateBuffs();
    live().RefreshMyCharacteristics();
    EXPECT_EQ(character().maxHp, 150) << "1 s left";
    // 140 lies above the later maximum, which tells two rules apart: taking off the lost 50 gives
    // 90, while a mere cap would give 100.
    character().currentHp = 140;

    data().UpdateBuffs();
    live().RefreshMyCharacteristics();
    EXPECT_EQ(character().maxHp, 100) << "run out";
    EXPECT_EQ(character().currentHp, 90) << "lowered by what the maximum lost";
}

}  // namespace
