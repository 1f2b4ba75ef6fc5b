/*
 * Checks the item window: which buttons, rows, prices and names it shows for the cell that was
 * tapped. Cells come from the bag, the resource view, the worn equipment and the quick slots. The
 * tests seed these, draw them and tap, then read the window's own texts and groups. Bag and quick
 * slot rows are compared with what the character's record says is worn, while a worn item shows
 * plain values with the wear its slot has at the tap. The window is reused, so parts that one
 * opening leaves alone carry over into the next.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "engine/storage/Prefs.h"
#include "ui/ModuleVisibility.h"

namespace {

constexpr int kSword = 101, kIronSword = 114, kRing = 111, kHealth = 301, kBolts = 401, kWood = 201, kBlade = 801;

}  // namespace

class ItemWindow : public InventoryTest {
protected:
    InventoryEquipment& Weapon() const { return *EquipmentOf(ItemTagEquip::EqWeapon).at(0); }
    InventorySupport& QuickSlot(size_t i) const { return *live().inventorySupport.at(i); }

    // Wears item `id` on the weapon slot and lets the record follow, as equipping does.
    void WearWeapon(int id, int durability) const {
        Weapon().item = Item(id);
        Weapon().durability = durability;
        // The comparison rows are read from the character's record and not from the live slot.
        // Without this call the window would compare with what was worn before.
        data().RefreshMyInventory();
    }

    // Looks a row up by name. An unknown name records a test failure and gives null, so callers
    // must check the result.
    engine::GameObject* Row(const std::string& name) const {
        for (const auto& row : canvas().informationWindowDescription)
            if (row->name == name) return row.get();
        ADD_FAILURE() << "no row " << name;
        return nullptr;
    }
    // The row's value text, or "<hidden>" while the row is hidden.
    std::string RowText(const std::string& name) const {
        engine::GameObject* row = Row(name);
        if (!row) return "<no row>";
        if (!row->activeSelf()) return "<hidden>";
        // Relies on the row's layout: the value text is child 0 of the row's child 1.
        return row->transform()->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }

    // The price of one coin as the window shows it: its text while its group shows, else "<hidden>".
    static std::string Price(const engine::Ref<engine::Text>& text) {
        // The coin's group is the text's grandparent. Its visibility decides, since a hidden group
        // may still carry the text of an earlier price.
        const engine::GameObject* group = text->transform()->parent()->parent()->gameObject();
        return group->activeSelf() ? text->text : "<hidden>";
    }
    struct Prices {
        std::string bronze, silver, gold;
        bool operator==(const Prices&) const = default;
    };
    Prices PricesShown() const {
        return {Price(canvas().informationWindowPriceBronze), Price(canvas().informationWindowPriceSilver),
                Price(canvas().informationWindowPriceGold)};
    }

    // A copy of definition `id` selling for `price`.
    ItemDataRef SellingFor(int id, std::vector<::Price> price) const {
        // Copied first, so the new price does not reach the definition that Item(id) gives to
        // others.
        auto definition = std::make_shared<ItemData>(*Item(id));
        definition->salePrice = std::move(price);
        return definition;
    }
    // Inventory cell 0 holding `count` of `definition`, tapped.
    void OpenInventoryCell(const ItemDataRef& definition, int count = 1) const {
        // The cell is filled by hand, without a stack in the live list, which is enough because
        // the window reads the cell's own item. Drawing the inventory afterwards would replace it.
        GridCell(0).loot = std::make_shared<::Item>(definition, count);
        TapCell(GridCell(0));
    }
};

TEST_F(ItemWindow, EachKindOfCellOpensTheWindowWithItsOwnButtons) {
    SetMain({Stack(kSword, 1, 80), Stack(kHealth, 3), Stack(kBlade, 1)});
    SetResource({Stack(kWood, 7)});
    QuickSlot(0).item = Item(kHealth);
    QuickSlot(0).count = 2;
    WearWeapon(kIronSword, 150);
    canvas().LoadInventoryMain();

    struct ButtonCase {
        std::string what;
        // A function rather than a reference, so that the cell is looked up after the redraw.
        // GridCell(0) is the sword in one case and the wood in another.
        std::function<SlotData&()> cell;
        bool resourceView;
        bool equip, quickSlot, takeOff, remove;
    };
    const std::vector<ButtonCase> cases{
        {"a weapon in the bag", [&]() -> SlotData& { return GridCell(0); }, false, true, false, false, true},
        {"a consumable in the bag", [&]() -> SlotData& { return GridCell(1); }, false, false, true, false, true},
        {"an item of no slot in the bag", [&]() -> SlotData& { return GridCell(2); }, false, true, false, false, true},
        {"a resource", [&]() -> SlotData& { return GridCell(0); }, true, true, false, false, true},
        {"the worn weapon", [&]() -> SlotData& { return SlotCell(Weapon().slot); }, false, false, false, true, false},
        {"a quick slot", [&]() -> SlotData& { return SlotCell(QuickSlot(0).slot); }, false, false, false, true, false},
    };
    for (const ButtonCase& c : cases) {
        if (c.resourceView)
            canvas().LoadInventoryResource();
        else
            canvas().LoadInventoryMain();
        // Closed before each tap, so that finding the window open proves that this tap opened it.
        canvas().ItemInformation->SetActive(false);
        SlotData& cell = c.cell();
        TapCell(cell);
        EXPECT_TRUE(Shown(canvas().ItemInformation)) << c.what;
        EXPECT_EQ(Shown(canvas().ButtonEquip), c.equip) << c.what;
        EXPECT_EQ(Shown(canvas().ButtonEquipConsumable), c.quickSlot) << c.what;
        EXPECT_EQ(Shown(canvas().ButtonUnEquip), c.takeOff) << c.what;
        EXPECT_EQ(Shown(canvas().button_remove_item), c.remove) << c.what;
        // The buttons act on the cell's own item object.
        EXPECT_EQ(canvas().OpenItem, cell.loot) << c.what;
        EXPECT_EQ(canvas().OpenSlot.get(), &cell) << c.what;
    }
}

TEST_F(ItemWindow, ACellWithoutItsItemOpensNothingAndKeepsTheWindowsItem) {
    SetMain({Stack(kSword)});
    WearWeapon(kIronSword, 150);
    canvas().LoadInventoryMain();
    TapCell(GridCell(0));
    const std::shared_ptr<::Item> open = canvas().OpenItem;
    canvas().ItemInformation->SetActive(false);

    // An empty bag cell, an empty quick slot, and a weapon cell whose weapon came off meanwhile.
    TapCell(GridCell(1));
    TapCell(SlotCell(QuickSlot(0).slot));
    // The weapon's cell was drawn with its item, but the slot is now empty, and the slot's state
    // keeps the window shut.
    Weapon().item = nullptr;
    TapCell(SlotCell(Weapon().slot));

    EXPECT_FALSE(Shown(canvas().ItemInformation));
    EXPECT_EQ(canvas().OpenItem, open);
    EXPECT_EQ(canvas().OpenSlot.get(), &GridCell(0));
}

// The part after the bar is the shown item's value less the worn one's. An iron sword against a
// rusty one gives 15 - 8 = +7 attack and 3 - 2 = +1% critical chance, in green; the reverse gives
// the same figures in red with a minus.
TEST_F(ItemWindow, TheBagsRowsAreComparedWithTheWornWeapon) {
    struct RowCase {
        int shown, worn;
        std::string attack, critical;
    };
    for (const RowCase& c : std::vector<RowCase>{
             {kIronSword, kSword, "15 | <color=#50E73C>+7</color>", "3% | <color=#50E73C>+1%</color>"},
             {kSword, kIronSword, "8 | <color=#FF7455>-7</color>", "2% | <color=#FF7455>-1%</color>"},
             // Equal values read as a red minus zero.
             {kSword, kSword, "8 | <color=#FF7455>-0</color>", "2% | <color=#FF7455>-0%</color>"},
         }) {
        WearWeapon(c.worn, 50);
        SetMain({Stack(c.shown, 1, 40)});
        canvas().LoadInventoryMain();
        TapCell(GridCell(0));
        EXPECT_EQ(RowText("Attack"), c.attack) << c.shown << " beside " << c.worn;
        EXPECT_EQ(RowText("CriticalChance"), c.critical) << c.shown << " beside " << c.worn;
        EXPECT_EQ(RowText("Defence"), "<hidden>");
    }
    // The wear is never compared.
    EXPECT_EQ(RowText("Durability"), "40/100");
}

// The wear is taken from the slot at the tap and not from the drawn cell: 90 when drawn, 61 when
// opened. The tap also writes 61 into the cell's item. The iron sword in the bag adds no
// comparison to the rows.
TEST_F(ItemWindow, AWornItemShowsItsOwnValuesAndThePresentWearOfItsSlot) {
    SetMain({Stack(kIronSword, 1, 200)});
    WearWeapon(kSword, 90);
    canvas().LoadInventoryMain();
    // Worn down after the cells were drawn.
    Weapon().durability = 61;

    SlotData& cell = SlotCell(Weapon().slot);
    TapCell(cell);
    EXPECT_EQ(RowText("Attack"), "8");
    EXPECT_EQ(RowText("CriticalChance"), "2%");
    EXPECT_EQ(RowText("Durability"), "61/100");
    EXPECT_EQ(cell.loot->durability, 61);
    EXPECT_EQ(canvas().OpenItem->durability, 61);
}

// Both rings are the same item, so a lookup by item would give one wear for both. Opening the
// second before the first shows that the tapped cell's slot is used.
TEST_F(ItemWindow, TwoWornRingsEachShowTheirOwnWear) {
    auto [one, two] = WearTwoRings(10, 40);
    canvas().LoadInventoryMain();

    // The second ring's slot is the test's own, without the scene's binding.
    canvas().LoadItemInformationEquip(SlotCell(two->slot));
    EXPECT_EQ(RowText("Durability"), "40/50");
    EXPECT_EQ(canvas().OpenItem->durability, 40);
    TapCell(SlotCell(one->slot));
    EXPECT_EQ(RowText("Durability"), "10/50");
}

TEST_F(ItemWindow, AQuickSlotsRowsAreComparedWithWornItemsOfItsKind) {
    QuickSlot(0).item = Item(kBolts);
    QuickSlot(0).count = 30;
    SetLanguage(Language::en);
    canvas().LoadInventoryMain();
    TapCell(SlotCell(QuickSlot(0).slot));
    EXPECT_EQ(RowText("Attack"), "4") << "no worn item of its kind";
    EXPECT_EQ(RowText("Description"), "Bolts for the crossbow");

    // A record wearing bolts, as an old save might: they are compared.
    character().inventoryEquip->push_back(Stack(kBolts, 1));
    TapCell(SlotCell(QuickSlot(0).slot));
    EXPECT_EQ(RowText("Attack"), "4 | <color=#FF7455>-0</color>");
}

// The price is for one piece, so a stack of 20 at 15 bronze reads 15. The later of two entries for
// a coin wins, 9 after 3, and an entry of 0 still shows its group. Rubies have no group among the
// three. Each case also needs coins left from the one before to be hidden again.
TEST_F(ItemWindow, TheUnitSalePriceShowsTheCoinsOfItsEntries) {
    using P = ::Price;
    struct PriceCase {
        std::string what;
        std::vector<P> price;
        int count;
        Prices shown;
    };
    const std::string hidden = "<hidden>";
    for (const PriceCase& c : std::vector<PriceCase>{
             {"bronze", {{ItemTagEquip::BronzeCoin, 60}}, 1, {"60", hidden, hidden}},
             {"silver and bronze", {{ItemTagEquip::SilverCoin, 1}, {ItemTagEquip::BronzeCoin, 50}}, 1, {"50", "1", hidden}},
             {"gold", {{ItemTagEquip::GoldCoin, 2}}, 1, {hidden, hidden, "2"}},
             {"rubies alone", {{ItemTagEquip::Rubies, 5}}, 1, {hidden, hidden, hidden}},
             {"two bronze entries", {{ItemTagEquip::BronzeCoin, 3}, {ItemTagEquip::BronzeCoin, 9}}, 1, {"9", hidden, hidden}},
             {"a count of 0", {{ItemTagEquip::SilverCoin, 0}}, 1, {hidden, "0", hidden}},
             {"a stack of 20", {{ItemTagEquip::BronzeCoin, 15}}, 20, {"15", hidden, hidden}},
             {"no price", {}, 1, {hidden, hidden, hidden}},
         }) {
        OpenInventoryCell(SellingFor(kHealth, c.price), c.count);
        EXPECT_EQ(PricesShown(), c.shown) << c.what;
    }
}

// The cases depend on their order: the Portuguese one opens the ring but still expects the sword's
// name from the English case. The icon changes each time the item does, whatever the language.
TEST_F(ItemWindow, TheNameIsRussianOrEnglishAndOtherLanguagesKeepTheNameShown) {
    SetMain({Stack(kSword), Stack(kRing, 1, 50)});
    canvas().LoadInventoryMain();
    struct NameCase {
        Language language;
        size_t cell;
        std::string name, icon;
    };
    for (const NameCase& c : std::vector<NameCase>{{Language::en, 0, "Rusty sword", "icon_item_101"},
                                                   {Language::pt, 1, "Rusty sword", "icon_item_111"},
                                                   {Language::ru, 1, "Медное кольцо", "icon_item_111"}}) {
        SetLanguage(c.language);
        TapCell(GridCell(c.cell));
        EXPECT_EQ(canvas().informationWindowName->text, c.name);
        const engine::SpriteHandle& icon = canvas().informationWindowIcon->sprite;
        EXPECT_EQ(icon ? icon->name : "<none>", c.icon);
    }
}

// A bag window moves the tutorial only when item and step fit together: a weapon at step 2, a
// consumable at step 4. The first two cases pair them wrongly, the next two pair them rightly but
// open a worn or quick slot cell, and the last, potions in the bag at step 4, goes on to 5.
TEST_F(ItemWindow, OnlyTheBagsWindowsMoveTheFirstTutorial) {
    const std::string key = "tutorial_1";
    SetMain({Stack(kSword), Stack(kHealth, 2)});
    QuickSlot(0).item = Item(kHealth);
    QuickSlot(0).count = 1;
    WearWeapon(kIronSword, 200);
    canvas().LoadInventoryMain();

    struct StepCase {
        int step;
        std::function<SlotData&()> cell;
        int after;
    };
    for (const StepCase& c : std::vector<StepCase>{
             {2, [&]() -> SlotData& { return GridCell(1); }, 2},
             {4, [&]() -> SlotData& { return GridCell(0); }, 4},
             {2, [&]() -> SlotData& { return SlotCell(Weapon().slot); }, 2},
             {4, [&]() -> SlotData& { return SlotCell(QuickSlot(0).slot); }, 4},
             {4, [&]() -> SlotData& { return GridCell(1); }, 5},
         }) {
        // The step is set anew for each case, so no case builds on the one before.
        engine::Prefs::SetInt(key, c.step);
        TapCell(c.cell());
        EXPECT_EQ(engine::Prefs::GetInt(key), c.after) << "from step " << c.step;
    }
}
