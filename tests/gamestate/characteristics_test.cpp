/*
 * Checks how the player's characteristics are worked out from the base unit, the worn equipment
 * and the active buffs. The tests change one of these inputs in the entered world and call
 * RefreshMyCharacteristics, since nothing is recalculated on assignment. Results are then read
 * from the character's fields, the rows' counts and texts, and the bars.
 */
#include <stdexcept>

#include "GameSceneFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "state/UnitData.h"

class CharacteristicsTest : public TickTest {
protected:
    void SetUp() override { EnterWorld(); }

    const Characteristics& Row(CharacteristicType type) const {
        for (const auto& row : live().MyCharacteristics)
            if (row->type == type) return *row;
        // A missing row throws, because a reference cannot be empty; GoogleTest reports the
        // exception as a failure of the test.
        throw std::runtime_error("no row");
    }
    std::string Text(CharacteristicType type) const { return Row(type).Text->text; }
};

TEST_F(CharacteristicsTest, WithNothingWornTheBaseValuesShow) {
    live().RefreshMyCharacteristics();
    const UnitData& base = *DefaultContent().PlayerConfig;
    // The expected range below holds for a base attack of 10, so a changed content pack stops the
    // test here with a clear cause.
    ASSERT_EQ(base.attack, 10);
    EXPECT_EQ(Text(CharacteristicType::Attack), "7.7-12.2");
    EXPECT_FLOAT_EQ(character().maxDmg, 12.2f);
    EXPECT_EQ(character().maxHp, base.health);
    EXPECT_EQ(character().criticalChance, base.criticalChanceBase);
    EXPECT_EQ(Text(CharacteristicType::CriticalMultipleer), "1.5");
    EXPECT_EQ(character().moveMultiplier, base.moveMultiplierBase);
}

TEST_F(CharacteristicsTest, ABrokenItemGivesNoBonusButKeepsItsCells) {
    // A copy, so the added health and cells stay out of the shared item definition.
    auto bag = std::make_shared<ItemData>(*Item(112));
    bag->addHealth = 40;
    bag->mainInventorySlots = 3;
    bag->secondInventorySlots = 2;
    live().inventoryEquipment.at(11)->item = bag;
    live().inventoryEquipment.at(11)->durability = 0;
    character().buyedVault = 4;
    live().RefreshMyCharacteristics();
    EXPECT_EQ(character().maxHp, 100);
    // The totals include the bag's 3 and 2 cells and the 4 bought vault cells, although the bag's
    // durability is 0.
    EXPECT_EQ(character().inventoryMainCount, 8);
    EXPECT_EQ(character().inventoryResourceCount, 7);
    EXPECT_EQ(character().vaultCount, 10);

    live().inventoryEquipment.at(11)->durability = 1;
    live().RefreshMyCharacteristics();
    // One point of durability is enough for the full bonus: 100 + 40.
    EXPECT_EQ(character().maxHp, 140);
}

TEST_F(CharacteristicsTest, OnlyRunningBuffsWithAShownIconCount) {
    auto strength = std::make_shared<BuffData>(*Buff(4));
    strength->addAttack = 10;
    // Four buffs share this +10 definition, so counting them all would give at least 40.
    AddBuff(strength, 30);
    auto hidden = AddBuff(strength, 30);
    hidden->gObject->SetActive(false);
    AddBuff(strength, 0);
    AddBuff(strength, -100);
    live().RefreshMyCharacteristics();
    EXPECT_EQ(Row(CharacteristicType::Attack).Count, 20);
}

TEST_F(CharacteristicsTest, TheBarsShowHealthAndEnergy) {
    character().currentHp = 25;
    character().currentEnergy = 50;
    live().RefreshMyCharacteristics();
    // The fill is the share of the maximum: 25 of 100 health.
    EXPECT_FLOAT_EQ(canvas().localPlayerHpBar->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(canvas().localPlayerEnergyBar->fillAmount(), 0.5f);
}
