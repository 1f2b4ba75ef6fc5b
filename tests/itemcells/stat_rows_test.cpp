/*
 * Fills an item window's characteristic rows and reads back which are shown and with what text.
 * FillStatRows finds rows by object name, hides those without a value and writes the others; for
 * most combat values it adds one coloured difference for each worn item of the same slot. The
 * fixture builds real scene objects, and its rows and worn list last through a test, so a second
 * Fill also shows what the first one left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "itemcells/StatRows.h"
#include "state/ItemData.h"

namespace {

// In the order the rows are created, which lets ShownRows be compared with this list directly.
const std::vector<std::string> kAllRows{
    "Attack", "Defence", "Health", "Energy", "Regeneration", "RegenerationEnergyMultiplier",
    "RegenerationHealthMultiplier", "CriticalMultiplier", "MoveMultiplier", "CriticalChance", "CellsInventoryMain",
    "CellsInventoryResource", "Durability", "Description"};

// A window's rows as the scene builds them: the row named after its characteristic, a caption as
// its first child and the value text on the first child of its second child.
class StatRows : public ::testing::Test {
protected:
    StatRows() {
        for (const std::string& name : kAllRows) AddRow(name);
    }

    engine::GameObject* AddRow(const std::string& name) {
        engine::GameObject* row = scene.CreateObject(name);
        // Created before the value, so that the caption is child 0 and the value child 1, where
        // Text looks.
        scene.CreateObject("caption", row->transform());
        engine::GameObject* value = scene.CreateObject("value", row->transform());
        // "old" marks a text that has not been written since the row was made.
        scene.CreateObject("text", value->transform())->AddComponent<engine::Text>()->text = "old";
        rows.emplace_back(row);
        return row;
    }
    engine::GameObject* Row(std::string_view name) const {
        for (const auto& row : rows)
            if (row->name == name) return row.get();
        // Text and Shown use the result unchecked, so they may be asked only for rows that exist.
        return nullptr;
    }
    std::string Text(std::string_view name) const {
        return Row(name)->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    bool Shown(std::string_view name) const { return Row(name)->activeSelf(); }
    std::vector<std::string> ShownRows() const {
        std::vector<std::string> shown;
        for (const auto& row : rows)
            if (row->activeSelf()) shown.push_back(row->name);
        return shown;
    }

    // `durability` is the item's current one; its maximum comes from `item`. The worn list is
    // always passed, even when empty.
    void Fill(const ItemData& item, int durability, Language language = Language::en, StatRowsOptions options = {}) {
        FillStatRows(rows, item, durability, &worn, language, options);
    }
    void Wear(const ItemData& item) {
        // Stores a copy, so later changes to `item` do not reach the worn one.
        worn.push_back(std::make_shared<::Item>(std::make_shared<ItemData>(item), 1, item.durability));
    }

    static ItemData Sword(float attack) {
        ItemData d;
        d.typeSlot = ItemTagEquip::EqWeapon;
        d.addAttack = attack;
        return d;
    }

    // Declared before `rows`, so it is destroyed after the references to its objects.
    engine::Scene scene;
    std::vector<engine::Ref<engine::GameObject>> rows;
    ItemList worn;
};

TEST_F(StatRows, EachRowWritesItsValueInItsForm) {
    ItemData item;
    item.typeSlot = ItemTagEquip::EqRing;
    item.addAttack = 10;
    item.addArmor = -2.5f;
    item.addHealth = 25;
    item.addEnergy = 0.125f;
    item.addRegeneration = 3;
    item.regenerationEnergyMultiplier = 0.5f;
    item.regenerationHealthMultiplier = 0.15f;
    item.criticalMultiplier = 1.25f;
    item.moveMultiplier = -0.1f;
    item.criticalChance = 5;
    item.mainInventorySlots = 4;
    item.secondInventorySlots = 2;
    item.durability = 50;
    // Needed for the Description row to show at all, although the text written is the English one.
    item.descriptionRu = "Кольцо";
    item.descriptionEn = "A ring";
    Fill(item, 20);

    EXPECT_EQ(ShownRows(), kAllRows);
    struct Case {
        const char* row;
        const char* text;
    };
    // Multipliers are times 100, so 0.5 reads 50%, while the critical chance is already a
    // percentage and 5 reads 5%. Only the cell counts carry a plus here.
    const std::vector<Case> cases{
        {"Attack", "10"},
        {"Defence", "-2.5"},
        {"Health", "25"},
        {"Energy", "0.125"},
        {"Regeneration", "3"},
        {"RegenerationEnergyMultiplier", "50%"},
        {"RegenerationHealthMultiplier", "15%"},
        {"CriticalMultiplier", "125%"},
        {"MoveMultiplier", "-10%"},
        {"CriticalChance", "5%"},
        {"CellsInventoryMain", "+4"},
        {"CellsInventoryResource", "+2"},
        {"Durability", "20/50"},
        {"Description", "A ring"},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.row), c.text) << c.row;
}

TEST_F(StatRows, RowsWithoutAValueAreHiddenWithTheirTextsKept) {
    ItemData item = Sword(7);
    // A maximum of 1 has no Durability row.
    item.durability = 1;
    Fill(item, 1);
    EXPECT_EQ(ShownRows(), (std::vector<std::string>{"Attack"}));
    EXPECT_EQ(Text("Defence"), "old");
    EXPECT_EQ(Text("Durability"), "old");
    EXPECT_EQ(Text("Description"), "old");
}

TEST_F(StatRows, DurabilityShowsUnlessTheMaximumIsZeroOrOne) {
    // The same rows serve every case, so 2 also proves that a row hidden by 1 is shown again.
    const std::vector<std::pair<int, bool>> cases{{0, false}, {1, false}, {2, true}, {50, true}, {-5, true}};
    for (const auto& [maximum, shown] : cases) {
        ItemData item;
        item.durability = maximum;
        Fill(item, 2);
        EXPECT_EQ(Shown("Durability"), shown) << maximum;
        if (shown) {
            EXPECT_EQ(Text("Durability"), "2/" + std::to_string(maximum));
        }
    }
}

TEST_F(StatRows, TheDescriptionNeedsFiveCharactersOfRussianCountedAsLetters) {
    ItemData item;
    item.descriptionEn = "A long English description";
    // Counting bytes would give 7 and wrongly pass the limit of five.
    item.descriptionRu = "Меч!";  // 4 letters in 7 bytes
    Fill(item, 0);
    EXPECT_FALSE(Shown("Description"));
    EXPECT_EQ(Text("Description"), "old");

    item.descriptionRu = "Мечик";  // 5 letters
    Fill(item, 0, Language::ru);
    EXPECT_TRUE(Shown("Description"));
    EXPECT_EQ(Text("Description"), "Мечик");
    // The Russian text decides whether the row shows, and the language only chooses what is
    // written.
    Fill(item, 0, Language::en);
    EXPECT_EQ(Text("Description"), "A long English description");

    // Another language shows the row with the text of the item shown before.
    ItemData other = item;
    // Differs from the text already in the row, so an unwanted write would be seen.
    other.descriptionEn = "Another";
    Fill(other, 0, Language::de);
    EXPECT_TRUE(Shown("Description"));
    EXPECT_EQ(Text("Description"), "A long English description");

    // The English description is still there, yet without a Russian one the row is hidden.
    item.descriptionRu.clear();
    Fill(item, 0, Language::ru);
    EXPECT_FALSE(Shown("Description"));
}

TEST_F(StatRows, AWornItemBelowIsGreenAndOneAtOrAboveIsRedWithItsDifference) {
    Wear(Sword(7));
    Fill(Sword(10), 0);
    EXPECT_EQ(Text("Attack"), "10 | <color=#50E73C>+3</color>");

    worn.clear();
    Wear(Sword(12));
    Fill(Sword(10), 0);
    // The difference is the shown item less the worn one: 10 - 12 is -2.
    EXPECT_EQ(Text("Attack"), "10 | <color=#FF7455>-2</color>");

    worn.clear();
    // Only a difference above 0 is green, so 10 - 10 falls on the red side with its minus sign.
    Wear(Sword(10));
    Fill(Sword(10), 0);
    EXPECT_EQ(Text("Attack"), "10 | <color=#FF7455>-0</color>") << "equal values are red minus zero";
}

TEST_F(StatRows, EveryWornItemOfTheSlotGivesOneComparisonInItsOrder) {
    ItemData ring;
    ring.typeSlot = ItemTagEquip::EqRing;
    ring.addHealth = 20;
    ring.regenerationHealthMultiplier = 0.25f;
    ring.criticalChance = 5;
    // Equal on all three rings; a comparison would therefore add a red -0 to these two rows.
    ring.addRegeneration = 2;
    ring.mainInventorySlots = 1;
    ItemData first = ring;
    first.addHealth = 30;
    first.regenerationHealthMultiplier = 0.125f;
    first.criticalChance = 8;
    ItemData second = ring;
    second.addHealth = 5;
    second.regenerationHealthMultiplier = 0.5f;
    second.criticalChance = 2;
    Wear(first);
    Wear(Sword(50));  // another slot: not compared
    Wear(second);
    Fill(ring, 0);

    // 20 - 30 is -10 for the first ring and 20 - 5 is +15 for the second, while the sword between
    // them leaves no gap.
    EXPECT_EQ(Text("Health"), "20 | <color=#FF7455>-10</color> | <color=#50E73C>+15</color>");
    // Differences are written as percentages too: 25 - 12.5 is +12.5 and 25 - 50 is -25.
    EXPECT_EQ(Text("RegenerationHealthMultiplier"),
              "25% | <color=#50E73C>+12.5%</color> | <color=#FF7455>-25%</color>");
    EXPECT_EQ(Text("CriticalChance"), "5% | <color=#FF7455>-3%</color> | <color=#50E73C>+3%</color>");
    EXPECT_EQ(Text("Regeneration"), "2") << "regeneration is never compared";
    EXPECT_EQ(Text("CellsInventoryMain"), "+1") << "cells are never compared";
}

TEST_F(StatRows, WithoutComparisonOrWornItemsTheValuesStandAlone) {
    Fill(Sword(10), 0);
    EXPECT_EQ(Text("Attack"), "10");
    Wear(Sword(7));
    // The sword is worn, so it is the option alone that leaves the comparison out.
    Fill(Sword(10), 0, Language::en, {.compare = false});
    EXPECT_EQ(Text("Attack"), "10");
}

TEST_F(StatRows, TheVendorWritesPositivePercentagesWithAPlus) {
    ItemData boots;
    boots.typeSlot = ItemTagEquip::EqBoots;
    boots.moveMultiplier = 0.5f;
    boots.criticalChance = -3;
    boots.addArmor = 4;
    boots.durability = 80;
    // This local hides the fixture's list of the same name; Wear still adds to that list.
    ItemData worn = boots;
    worn.moveMultiplier = 0.25f;
    Wear(worn);
    Fill(boots, boots.durability, Language::en, {.compare = true, .vendor = true});
    // The plus on the value itself comes from the vendor form; 50 - 25 gives the +25%.
    EXPECT_EQ(Text("MoveMultiplier"), "+50% | <color=#50E73C>+25%</color>");
    // A negative percentage keeps its minus, and the plain number in Defence below gets no plus.
    EXPECT_EQ(Text("CriticalChance"), "-3% | <color=#FF7455>-0%</color>");
    EXPECT_EQ(Text("Defence"), "4 | <color=#FF7455>-0</color>");
    EXPECT_EQ(Text("Durability"), "80/80");
}

TEST_F(StatRows, ARowOfAnotherNameKeepsItsStateAndText) {
    engine::GameObject* other = AddRow("Weight");
    // Switched off beforehand, so a fill that turned every row on would be noticed.
    other->SetActive(false);
    Fill(Sword(10), 0);
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(Text("Weight"), "old");
}

}  // namespace
