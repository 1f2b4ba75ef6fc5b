#include <array>
#include <memory>
#include <string>
#include <vector>

#include "InventoryFixture.h"
#include "economy/npc/ButtonVendor.h"
#include "economy/npc/VendorManager.h"
#include "engine/ui/RectTransform.h"

namespace {

using Counts = std::array<int, 4>;  // bronze, silver, gold, rubies

Price Bronze(int n) { return {ItemTagEquip::BronzeCoin, n}; }
Price Silver(int n) { return {ItemTagEquip::SilverCoin, n}; }
Price Gold(int n) { return {ItemTagEquip::GoldCoin, n}; }
Price Rubies(int n) { return {ItemTagEquip::Rubies, n}; }

}  // namespace

// A vendor in the world of a character with 5 main cells, an empty inventory and the vendor's window
// open.
class VendorTest : public InventoryTest {
protected:
    VendorTest() {
        SetLanguage(Language::en);
        vendor = scene->CreateObject("Vendor")->AddComponent<VendorManager>();
        canvas().moduleVendor->SetActive(true);
    }

    void SetWallet(const Counts& counts) const {
        for (size_t i = 0; i < counts.size(); ++i) canvas().Coins.at(i).Count = counts[i];
    }
    Counts Wallet() const {
        const auto& c = canvas().Coins;
        return {c.at(0).Count, c.at(1).Count, c.at(2).Count, c.at(3).Count};
    }

    // A definition of the pack copied under another id, or with another price.
    std::shared_ptr<ItemData> CopyOf(int id) const { return std::make_shared<ItemData>(*Item(id)); }
    ItemDataRef Priced(int id, std::vector<Price> price) const {
        auto copy = CopyOf(id);
        copy->price = std::move(price);
        return copy;
    }

    engine::Transform* Rows() const { return canvas().buttonVendorParent.get(); }
    ButtonVendor& Row(int i) const { return *Rows()->GetChild(i)->gameObject()->GetComponent<ButtonVendor>(); }
    ButtonVendor& BuyButton() const { return *canvas().itemInformationWindowButtonBuyItem->GetComponent<ButtonVendor>(); }
    void PressBuy() const { EXPECT_TRUE(canvas().itemInformationWindowButtonBuyItem->GetComponent<engine::Button>()->Click()); }
    // Shows `good` in the vendor window, as the list does for its first row, and buys it.
    void Buy(const ItemDataRef& good) {
        vendor->itemList = {good};
        vendor->LoadItemList();
        PressBuy();
    }

    // The value text of the stat row `name` of the vendor window; "<hidden>" when it is not shown.
    std::string StatRow(const std::string& name) const {
        for (const auto& row : canvas().itemInformationWindowDescriptionIcons)
            if (row->name == name)
                return row->activeSelf() ? row->transform()->GetChild(1)->GetChild(0)->gameObject()
                                               ->GetComponent<engine::Text>()->text
                                         : "<hidden>";
        return "<no row>";
    }
    // Whether the price group of a coin (three levels above its price text) is shown.
    static bool GroupShown(const engine::Ref<engine::Text>& price) {
        return price->transform()->parent()->parent()->parent()->gameObject()->activeSelf();
    }

    VendorManager* vendor = nullptr;
};

TEST_F(VendorTest, TheListHasOneRowPerGoodNamedInThePlayersLanguageAndShowsTheFirst) {
    SetLanguage(Language::fr);
    auto named = CopyOf(102);
    named->nameFr = "Casque de cuir";
    vendor->itemList = {Item(101), named, Item(110)};
    vendor->LoadItemList();

    ASSERT_EQ(Rows()->childCount(), 3);
    EXPECT_EQ(Row(0).data, Item(101));
    EXPECT_EQ(Row(1).name->text, "Casque de cuir");
    EXPECT_EQ(Row(2).icon->sprite->name, "icon_item_110");
    EXPECT_EQ(Rows()->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y, 615.0f);
    // The first row was tapped: the window shows the rusty sword and the buy button buys it.
    EXPECT_EQ(canvas().itemInformationWindowName->text, "Rusty sword");
    EXPECT_EQ(canvas().itemInformationWindowIcon->sprite->name, "icon_item_101");
    EXPECT_EQ(BuyButton().data, Item(101));

    // A second opening replaces the rows.
    vendor->itemList = {Item(114)};
    vendor->LoadItemList();
    Frame();
    ASSERT_EQ(Rows()->childCount(), 1);
    EXPECT_EQ(Row(0).data, Item(114));
    EXPECT_EQ(Rows()->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y, 205.0f);
}

TEST_F(VendorTest, AnEmptyListLeavesNoRowAndTheWindowAsItWas) {
    vendor->itemList = {Item(101)};
    vendor->LoadItemList();
    vendor->itemList.clear();
    vendor->LoadItemList();
    Frame();

    EXPECT_EQ(Rows()->childCount(), 0);
    EXPECT_EQ(Rows()->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y, 0.0f);
    EXPECT_EQ(canvas().itemInformationWindowName->text, "Rusty sword");
    EXPECT_EQ(BuyButton().data, Item(101));
}

TEST_F(VendorTest, ARowShowsItsGoodWithTheVendorsStatRowsAndItsBuyPrice) {
    vendor->itemList = {Item(101), Item(114)};
    vendor->LoadItemList();
    Row(1).Activation();

    EXPECT_EQ(canvas().itemInformationWindowName->text, "Iron sword");
    EXPECT_EQ(canvas().itemInformationWindowDescription->text, "Equipment: iron sword");
    EXPECT_EQ(StatRow("Attack"), "15");
    // Positive percentages carry a plus sign; the definition's durability is shown as its maximum twice.
    EXPECT_EQ(StatRow("CriticalMultiplier"), "+30%");
    EXPECT_EQ(StatRow("CriticalChance"), "+3%");
    EXPECT_EQ(StatRow("Durability"), "200/200");
    EXPECT_EQ(StatRow("Defence"), "<hidden>");
    EXPECT_EQ(BuyButton().data, Item(114));

    EXPECT_EQ(canvas().itemInformationWindowPriceGold->text, "1");
    EXPECT_EQ(canvas().itemInformationWindowPriceSilver->text, "20");
    EXPECT_TRUE(GroupShown(canvas().itemInformationWindowPriceGold));
    EXPECT_TRUE(GroupShown(canvas().itemInformationWindowPriceSilver));
    EXPECT_FALSE(GroupShown(canvas().itemInformationWindowPriceBronze));

    // A zero entry is written with its group hidden; a ruby entry is skipped.
    auto odd = Priced(101, {Silver(0), Rubies(9), Bronze(40)});
    vendor->itemList = {odd};
    vendor->LoadItemList();
    EXPECT_EQ(canvas().itemInformationWindowPriceSilver->text, "0");
    EXPECT_FALSE(GroupShown(canvas().itemInformationWindowPriceSilver));
    EXPECT_EQ(canvas().itemInformationWindowPriceBronze->text, "40");
    EXPECT_TRUE(GroupShown(canvas().itemInformationWindowPriceBronze));
    EXPECT_FALSE(GroupShown(canvas().itemInformationWindowPriceGold));
}

TEST_F(VendorTest, TheStatRowsCompareWithTheWornItemOfTheSlot) {
    character().inventoryEquip->push_back(std::make_shared<::Item>(Item(101), 1));
    vendor->itemList = {Item(114)};
    vendor->LoadItemList();

    EXPECT_EQ(StatRow("Attack"), "15 | <color=#50E73C>+7</color>");
    EXPECT_EQ(StatRow("CriticalMultiplier"), "+30% | <color=#50E73C>+10%</color>");
}

TEST_F(VendorTest, ADescriptionInAnotherLanguageKeepsTheWindowsText) {
    vendor->itemList = {Item(101)};
    vendor->LoadItemList();
    SetLanguage(Language::de);
    vendor->itemList = {Item(114)};
    vendor->LoadItemList();
    EXPECT_EQ(canvas().itemInformationWindowDescription->text, "Equipment: rusty sword");
    EXPECT_EQ(canvas().itemInformationWindowName->text, "Iron sword");
}

namespace {

struct Purchase {
    const char* name;
    int good;  // an item of the pack
    std::vector<Price> price;  // in place of its own price; empty keeps it
    Counts before;
    bool bought;
    Counts after;
};

}  // namespace

// The price orders that a test of each entry apart followed by a payment entry by entry sold for
// less than their price (an entry left unpaid) or for a count below 0 are refused, with nothing taken
// and nothing given; a price of gold alone is sold.
TEST_F(VendorTest, AGoodIsSoldOnlyForItsWholePrice) {
    const std::vector<Purchase> cases{
        {"silver out of a broken gold", 101, {}, {30, 0, 1, 0}, true, {30, 98, 0, 0}},
        {"gold alone", 110, {}, {0, 0, 1, 0}, true, {0, 0, 0, 0}},
        {"gold, then silver the gold was spent for", 114, {}, {0, 19, 1, 0}, false, {0, 19, 1, 0}},
        {"gold, then silver out of a second gold", 114, {}, {0, 19, 2, 0}, true, {0, 99, 0, 0}},
        {"silver, then bronze out of the same silver", 102, {}, {49, 1, 0, 0}, false, {49, 1, 0, 0}},
        {"silver and bronze", 102, {}, {50, 1, 0, 5}, true, {0, 0, 0, 5}},
        {"bronze beyond one silver", 101, {Bronze(150)}, {0, 1, 0, 0}, false, {0, 1, 0, 0}},
        {"bronze out of two silver", 101, {Bronze(150)}, {0, 2, 0, 0}, true, {50, 0, 0, 0}},
        {"silver beyond one gold", 101, {Silver(150)}, {0, 10, 1, 0}, false, {0, 10, 1, 0}},
        {"two bronze entries each covered alone", 101, {Bronze(60), Bronze(60)}, {60, 0, 0, 0}, false, {60, 0, 0, 0}},
        {"bronze, then the only gold", 101, {Bronze(50), Gold(1)}, {0, 0, 1, 0}, false, {0, 0, 1, 0}},
        {"no gold left for the gold entry", 101, {Bronze(7), Silver(18), Gold(1)}, {0, 13, 1, 0}, false, {0, 13, 1, 0}},
        {"rubies alone", 101, {Rubies(5)}, {100, 10, 1, 50}, false, {100, 10, 1, 50}},
        {"its own price of 2 silver", 101, {}, {100, 10, 1, 50}, true, {100, 8, 1, 50}},
        {"bronze with rubies, the rubies not taken", 101, {Bronze(10), Rubies(5)}, {10, 0, 0, 50}, true, {0, 0, 0, 50}},
    };
    for (const Purchase& c : cases) {
        SCOPED_TRACE(c.name);
        live().inventoryMain->clear();
        SetWallet(c.before);
        Buy(c.price.empty() ? Item(c.good) : Priced(c.good, c.price));
        EXPECT_EQ(Wallet(), c.after);
        ASSERT_EQ(live().inventoryMain->size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(live().inventoryMain->front()->count, 1);
        }
    }
}

TEST_F(VendorTest, AnEmptyPriceBuysNothing) {
    SetWallet({100, 10, 1, 50});
    Buy(Priced(101, {}));
    EXPECT_TRUE(live().inventoryMain->empty());
    EXPECT_EQ(Wallet(), (Counts{100, 10, 1, 50}));
}

TEST_F(VendorTest, ABoughtGoodComesAtFullDurabilityWithItsNotice) {
    SetWallet({0, 5, 0, 0});
    Buy(Item(101));
    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->front()->config, Item(101));
    EXPECT_EQ(live().inventoryMain->front()->durability, 100);
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"+1 Rusty sword"}));

    // The buy button keeps its good: a second press buys another.
    PressBuy();
    EXPECT_EQ(live().inventoryMain->size(), 2u);
    EXPECT_EQ(Wallet(), (Counts{0, 1, 0, 0}));
}

TEST_F(VendorTest, TheGood9001IsSoldFiveAtATime) {
    auto five = CopyOf(401);
    five->id = 9001;
    five->nameEn = "Bundle of bolts";
    five->price = {Bronze(30)};
    SetWallet({100, 0, 0, 0});
    Buy(five);

    ASSERT_EQ(live().inventoryMain->size(), 1u);
    EXPECT_EQ(live().inventoryMain->front()->count, 5);
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"+5 Bundle of bolts"}));
    // One price for the five.
    EXPECT_EQ(Wallet(), (Counts{70, 0, 0, 0}));
}

TEST_F(VendorTest, AFullInventoryRefusesWithTheNoticeAndTakesNoCoin) {
    SetMain(Swords(5));
    SetWallet({0, 5, 0, 0});
    Buy(Item(101));
    EXPECT_EQ(live().inventoryMain->size(), 5u);
    EXPECT_EQ(Wallet(), (Counts{0, 5, 0, 0}));
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"Insufficient inventory space"}));
}

TEST_F(VendorTest, AFullInventoryTakesWhatFitsIntoItsStacks) {
    // Four swords and 17 of 20 bread: full, with room for 3 more bread.
    ItemList full = Swords(4);
    full.push_back(Stack(501, 17));
    SetMain(full);
    SetWallet({100, 0, 0, 0});
    Buy(Item(501));
    EXPECT_EQ(CountsOf(*live().inventoryMain, 501), (std::vector<int>{18}));
    EXPECT_EQ(Wallet(), (Counts{80, 0, 0, 0}));

    auto five = CopyOf(501);
    five->id = 9001;
    SetMain(Swords(4));
    live().inventoryMain->push_back(std::make_shared<::Item>(five, 17));
    Buy(five);
    EXPECT_EQ(live().inventoryMain->back()->count, 17) << "room for 3, five needed";
    EXPECT_EQ(Wallet(), (Counts{80, 0, 0, 0}));
    EXPECT_EQ(NoticeTexts().back(), "Insufficient inventory space");
}

TEST_F(VendorTest, AnOverfullInventoryRefusesEvenWhereAStackHasRoom) {
    ItemList overfull = Swords(5);
    overfull.push_back(Stack(501, 1));
    SetMain(overfull);
    SetWallet({100, 0, 0, 0});
    Buy(Item(501));
    EXPECT_EQ(CountsOf(*live().inventoryMain, 501), (std::vector<int>{1}));
    EXPECT_EQ(Wallet(), (Counts{100, 0, 0, 0}));
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"Insufficient inventory space"}));
}

TEST_F(VendorTest, AUniversalGoodNeedsNoRoomAndIsPaid) {
    auto universal = CopyOf(501);
    universal->backpackStorage = Backpack::Universal;
    SetMain(Swords(5));
    SetWallet({100, 0, 0, 0});
    Buy(universal);
    EXPECT_EQ(Wallet(), (Counts{80, 0, 0, 0}));
    EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{"+1 Bread"}));
}
