/*
 * Runs the vendor's single-repair mode by tapping cells of the sale grids. A tap prices the cell's
 * item, checks the wallet, breaking a larger coin where a smaller one is short, then looks for the
 * matching record, raises it to its maximum and draws the grid again. Main-inventory stacks and
 * worn items take separate paths: a worn item has two records to keep equal, and only the
 * inventory path shows a notice. With the mode off, the same tap opens the sale window.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "engine/ui/Button.h"
#include "itemcells/SlotData.h"
#include "state/ItemData.h"
#include "ui/ButtonLabel.h"

namespace {

using Counts = std::array<int, 3>;  // bronze, silver, gold

// A helm sold for 2 gold and 50 silver (and rubies, which count for nothing), of `maximum` durability.
ItemDataRef Helm(int maximum = 100) {
    // The price comes to 25000 bronze. At 40 of 100, 60 percent is due: 15000 bronze, or 1 gold 50
    // silver.
    auto d = std::make_shared<ItemData>();
    d->id = 9301;
    d->nameEn = "Helm";
    d->typeItem = ItemType::Equipment;
    d->typeSlot = ItemTagEquip::EqHelm;
    d->durability = maximum;
    d->salePrice = {{ItemTagEquip::GoldCoin, 2}, {ItemTagEquip::SilverCoin, 50}, {ItemTagEquip::Rubies, 7}};
    return d;
}

// The vendor's sale view open in the single-repair mode, as its toggle switches it on.
class SingleRepair : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        character().inventoryMainCount = 6;
        canvas().moduleVendor->SetActive(true);
        canvas().moduleVendor->transform()->Find("panelSale")->gameObject()->SetActive(true);
        // ChangeRepairSingleMode flips the flag, so it has to start from false for the call to
        // switch the mode on.
        data().flagRepairSingle = false;
        canvas().ChangeRepairSingleMode();
        // A marker value that Wallet checks on every reading.
        canvas().Coins[3].Count = 40;
    }

    // Sets only the counts of the first three coins and leaves the wallet's texts as they were.
    void SetWallet(const Counts& counts) const {
        for (size_t i = 0; i < counts.size(); ++i) canvas().Coins.at(i).Count = counts[i];
    }
    Counts Wallet() const {
        EXPECT_EQ(canvas().Coins[3].Count, 40) << "rubies are never touched";
        return {canvas().Coins[0].Count, canvas().Coins[1].Count, canvas().Coins[2].Count};
    }
    // Main-inventory stacks shown in the sale grid; returns the first.
    std::shared_ptr<::Item> Carry(const ItemDataRef& definition, int durability) const {
        auto stack = std::make_shared<::Item>(definition, 1, durability);
        live().inventoryMain->push_back(stack);
        // Must follow the push, because the cells are filled from the list at this moment.
        canvas().LoadInventoryMainSale();
        return stack;
    }
    // The helm worn: the character's record and the live equipment entry.
    std::shared_ptr<::Item> Wear(const ItemDataRef& definition, int durability) const {
        auto worn = std::make_shared<::Item>(definition, 1, durability);
        *character().inventoryEquip = {worn};
        // Both records get the same definition and durability before the grid is drawn, so that
        // the cell matches either of them.
        HelmEntry().item = definition;
        HelmEntry().durability = durability;
        canvas().LoadInventoryEquipmentSale();
        return worn;
    }
    // The entry is found through the type of its slot's cell, not by a fixed position. ADD_FAILURE
    // does not end the function, so some reference still has to be returned.
    InventoryEquipment& HelmEntry() const {
        for (const auto& entry : live().inventoryEquipment)
            if (entry->slot && entry->slot->GetComponent<SlotData>()->type == ItemTagEquip::EqHelm) return *entry;
        ADD_FAILURE() << "no helm slot";
        return *live().inventoryEquipment.at(0);
    }
    static void Tap(const engine::Ref<engine::GameObject>& cell) {
        EXPECT_TRUE(cell->GetComponent<engine::Button>()->Click());
    }
    engine::Ref<engine::GameObject> WornCell() const {
        for (const auto& cell : canvas().cellsSaleEquipment)
            if (cell->GetComponent<SlotData>()->type == ItemTagEquip::EqHelm) return cell;
        ADD_FAILURE() << "no helm cell";
        return nullptr;
    }
};

TEST_F(SingleRepair, AnInventoryItemIsRepairedForTheWornShareOfItsPriceWithAGoldBroken) {
    const auto stack = Carry(Helm(), 40);
    SetWallet({10, 20, 3});

    Tap(canvas().cellsSaleInventory[0]);

    // 20 silver cannot pay 50, so one gold is broken: 20 + 100 - 50 leaves 70 silver, and 3 gold
    // less the broken one and the one due leaves 1.
    EXPECT_EQ(Wallet(), (Counts{10, 70, 1}));
    EXPECT_EQ(stack->durability, 100);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-1 Gold coin 50 Silver coin 0 Bronze coin"}));
    EXPECT_EQ(ButtonLabel(canvas().cellsSaleInventory[0].get())->text, "100/100");
    // SetWallet wrote no text, so this one comes from the repair.
    EXPECT_EQ(canvas().Coins[1].textSale->text, "70");
    EXPECT_FALSE(canvas().ItemInformationSale->activeSelf()) << "the mode opens no window";
    EXPECT_FALSE(canvas().OpenItem);
}

TEST_F(SingleRepair, AWornItemIsRepairedInBothItsRecordsWithoutANotice) {
    const auto worn = Wear(Helm(), 40);
    SetWallet({10, 20, 3});

    Tap(WornCell());

    EXPECT_EQ(Wallet(), (Counts{10, 70, 1}));
    EXPECT_EQ(worn->durability, 100);
    // If only one record were raised, the character's list and the live equipment would disagree
    // about the same helm.
    EXPECT_EQ(HelmEntry().durability, 100);
    EXPECT_TRUE(Notices().empty());
    EXPECT_EQ(ButtonLabel(WornCell().get())->text, "100/100");
}

TEST_F(SingleRepair, WhatTheWalletCannotCoverIsRefusedWithNothingChanged) {
    struct Case {
        const char* name;
        int durability;
        Counts wallet;
    };
    // At 40 the price is 15000 bronze, or 1 gold 50 silver. At 99 it is 250 bronze, or 2 silver 50
    // bronze; breaking one of the 2 silver for the bronze leaves 1 for the 2 due.
    const std::vector<Case> cases{
        // 1 gold 50 silver due: silver must come from a gold, which leaves none for the gold part.
        {"one gold is not enough", 40, {10, 20, 1}},
        // 50 silver due and no gold to break: silver would fall below 0.
        {"silver short without gold", 50, {0, 10, 0}},
        // 2 silver 50 bronze due with no bronze: one silver more than held must be broken.
        {"the silver broken into bronze is missing", 99, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves the new stack as the only one, so that it lands in cell 0.
        live().inventoryMain->clear();
        const auto stack = Carry(Helm(), c.durability);
        SetWallet(c.wallet);
        // Notices pile up over the cases, so only their growth tells anything.
        const size_t noticesBefore = Notices().size();

        Tap(canvas().cellsSaleInventory[0]);

        EXPECT_EQ(Wallet(), c.wallet);
        EXPECT_EQ(stack->durability, c.durability);
        EXPECT_EQ(Notices().size(), noticesBefore);
    }
}

TEST_F(SingleRepair, ADurabilityAboveTheMaximumCostsNothingAndNeverPaysThePlayer) {
    const auto stack = Carry(Helm(), 150);
    SetWallet({5, 5, 5});

    Tap(canvas().cellsSaleInventory[0]);

    EXPECT_EQ(Wallet(), (Counts{5, 5, 5}));
    // The repair still runs at a price of 0 and brings the durability down from 150 to its
    // maximum.
    EXPECT_EQ(stack->durability, 100);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-0 Gold coin 0 Silver coin 0 Bronze coin"}));
}

TEST_F(SingleRepair, AnItemWithoutAMaximumIsRefused) {
    // Both values must be turned away before any share is worked out, since a share of 0 would
    // divide by 0.
    for (const int maximum : {0, -10}) {
        live().inventoryMain->clear();
        const auto stack = Carry(Helm(maximum), 0);
        SetWallet({5, 5, 5});
        Tap(canvas().cellsSaleInventory[0]);
        EXPECT_EQ(Wallet(), (Counts{5, 5, 5})) << maximum;
        EXPECT_EQ(stack->durability, 0) << maximum;
        EXPECT_TRUE(Notices().empty()) << maximum;
    }
}

TEST_F(SingleRepair, OfTwoMatchingStacksTheFirstIsRepaired) {
    const auto first = Carry(Helm(), 40);
    // Takes the first stack's definition itself, so the two agree in both definition and
    // durability and cannot be told apart by these.
    const auto second = Carry(first->config, 40);
    SetWallet({0, 0, 3});

    // The second cell is tapped, but the search runs through the list in order and stops at its
    // first match.
    Tap(canvas().cellsSaleInventory[1]);

    EXPECT_EQ(first->durability, 100);
    EXPECT_EQ(second->durability, 40);
}

TEST_F(SingleRepair, WithoutAMatchingRecordNothingIsRepairedForNothing) {
    const auto stack = Carry(Helm(), 40);
    // The cell's stack is separate from the inventory's, so this changes what the search looks for
    // and leaves the real stack at 40.
    canvas().cellsSaleInventory[0]->GetComponent<SlotData>()->loot->durability = 41;  // no longer the stack's
    SetWallet({5, 5, 5});

    Tap(canvas().cellsSaleInventory[0]);

    // At 41 the price would be 1 gold 47 silver 50 bronze, which this wallet could pay by breaking
    // coins, so it is the missing match that keeps it whole.
    EXPECT_EQ(Wallet(), (Counts{5, 5, 5}));
    EXPECT_EQ(stack->durability, 40);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"-0 Gold coin 0 Silver coin 0 Bronze coin"}));
    EXPECT_EQ(ButtonLabel(canvas().cellsSaleInventory[0].get())->text, "40/100") << "the grid is drawn again";
}

TEST_F(SingleRepair, AnEmptyCellDoesNothing) {
    SetWallet({5, 5, 5});
    canvas().LoadInventoryMainSale();
    Tap(canvas().cellsSaleInventory[0]);
    EXPECT_EQ(Wallet(), (Counts{5, 5, 5}));
    EXPECT_TRUE(Notices().empty());
}

TEST_F(SingleRepair, OutsideTheModeATapOpensTheSaleWindowWithItsStatRows) {
    // SetUp left the mode on, so one more call switches it off.
    canvas().ChangeRepairSingleMode();
    ASSERT_FALSE(data().flagRepairSingle);
    auto helm = std::make_shared<ItemData>(*Helm());
    helm->addArmor = 6;
    const auto stack = Carry(helm, 40);
    // A copy with more armour to wear: 6 against 9 gives the red -3 in the row below.
    auto better = std::make_shared<ItemData>(*helm);
    better->addArmor = 9;
    *character().inventoryEquip = {std::make_shared<::Item>(better, 1, 100)};

    Tap(canvas().cellsSaleInventory[0]);

    EXPECT_TRUE(canvas().ItemInformationSale->activeSelf());
    EXPECT_EQ(stack->durability, 40);
    engine::GameObject* defence = nullptr;
    for (const auto& row : canvas().informationWindowDescriptionSale)
        if (row->name == "Defence") defence = row.get();
    // Ends the test if the row is missing, before the pointer is used.
    ASSERT_NE(defence, nullptr);
    EXPECT_TRUE(defence->activeSelf());
    EXPECT_EQ(defence->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text,
              "6 | <color=#FF7455>-3</color>");
}

}  // namespace
