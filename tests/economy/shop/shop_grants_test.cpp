/*
 * Tests the way from a store purchase to the goods in the character's mail. A queued purchase is
 * reported in the next frame; the market matches the product id, adds mail entries and a record to
 * the character, and the store then either has the purchase confirmed or hears why it was not
 * delivered. With no character selected, the purchase is kept open until there is one. The store's
 * lists grow during a test, so loops compare a size or the last entry.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "economy/shop/ManagerMarket.h"
#include "engine/core/GameObject.h"
#include "shell/LocalPlatformServices.h"
#include "shell/ManagerServices.h"
#include "state/Item.h"
#include "state/PurchaseData.h"

namespace {

struct Grant {
    std::string product;
    std::vector<std::string> mail;  // "id x count, durability, type" per new entry
    // Before the colon stands the amount for a coin product and the purchaseId for a bundle, so
    // gold_1 and promo_newbie both give "1:1". After it, 1 means granted and 0 not granted.
    std::string record;
};

}  // namespace

class ShopGrants : public TickTest {
protected:
    ShopGrants() {
        EnterWorld();
        character().inventoryMail = std::make_shared<ItemList>();
        character().purchase.clear();
    }

    ManagerMarket& market() const { return *ManagerMarket::instance; }
    LocalPlatformServices& services() const {
        // A cast to a reference throws std::bad_cast if the scene runs on another kind of
        // services, so a wrong setup fails here and not later through a null pointer.
        return dynamic_cast<LocalPlatformServices&>(*ManagerServices::instance->services);
    }
    engine::ScriptedInAppStore& store() const { return *services().store; }

    // A purchase through the scene's store stand-in, reported in the next frame.
    void Buy(const std::string& product) {
        services().QueuePurchase(product);
        Frame();
    }

    // Renders entries as text such as "3 x15, 0, purchase". One whose definition is gone prints
    // "none", so emptied mail can still be compared.
    std::vector<std::string> Mail() const {
        std::vector<std::string> entries;
        for (const auto& e : *character().inventoryMail)
            entries.push_back((e->config ? std::to_string(e->config->id) : std::string("none")) + " x" +
                              std::to_string(e->count) + ", " + std::to_string(e->durability) + ", " +
                              (e->mailType == MailType::purchase ? "purchase" : "other"));
        return entries;
    }

    // Moves the list but not the stacks, which are shared pointers: a caller that keeps one still
    // points at the bundle's own record.
    static std::shared_ptr<PurchaseData> Bundle(int id, ItemList items) {
        auto bundle = std::make_shared<PurchaseData>();
        bundle->purchaseId = id;
        bundle->items = std::move(items);
        return bundle;
    }
};

TEST_F(ShopGrants, EachProductGrantsItsGoodsIntoTheMailWithItsRecordAndIsThenConfirmed) {
    const std::vector<Grant> grants = {
        {"ruby_780", {"4 x780, 0, purchase"}, "780:1"},
        {"ruby_3440", {"4 x3440, 0, purchase"}, "3440:1"},
        {"ruby_9600", {"4 x9600, 0, purchase"}, "9600:1"},
        {"ruby_21600", {"4 x21600, 0, purchase"}, "21600:1"},
        {"ruby_61000", {"4 x61000, 0, purchase"}, "61000:1"},
        {"gold_1", {"3 x1, 0, purchase"}, "1:1"},
        {"gold_2", {"3 x15, 0, purchase"}, "15:1"},
        {"gold_3", {"3 x60, 0, purchase"}, "60:1"},
        {"promo_newbie", {"112 x1, 200, purchase", "301 x5, 0, purchase", "2 x5, 0, purchase"}, "1:1"},
        {"promo_adventurer", {"113 x1, 150, purchase", "401 x50, 0, purchase", "302 x5, 0, purchase"}, "2:1"},
        {"promo_alpha", {"114 x1, 200, purchase", "110 x1, 50, purchase", "3 x1, 0, purchase"}, "3:1"},
        {"resource_small", {"201 x20, 0, purchase", "202 x20, 0, purchase"}, "5:1"},
        {"resource_medium", {"201 x40, 0, purchase", "202 x40, 0, purchase", "203 x20, 0, purchase"}, "6:1"},
        {"resource_large",
         {"201 x50, 0, purchase", "202 x50, 0, purchase", "203 x50, 0, purchase", "204 x30, 0, purchase"},
         "7:1"},
        {"promo_butterfly", {}, "4:1"},
    };
    for (const Grant& g : grants) {
        SCOPED_TRACE(g.product);
        character().inventoryMail->clear();
        character().purchase.clear();
        const size_t confirmed = store().Confirmed().size();
        // Hidden again for each product, so that a pet shown by an earlier row cannot pass for the
        // effect of this one.
        player().petButterfly->SetActive(false);

        Buy(g.product);

        EXPECT_EQ(Mail(), g.mail);
        EXPECT_EQ(character().purchase, std::vector<std::string>{g.record});
        ASSERT_EQ(store().Confirmed().size(), confirmed + 1);
        EXPECT_EQ(store().Confirmed().back(), g.product);
        EXPECT_TRUE(store().Open().empty());
        EXPECT_EQ(player().petButterfly->activeSelf(), g.product == "promo_butterfly");
    }
    EXPECT_TRUE(store().Undelivered().empty());
}

TEST_F(ShopGrants, AnIdOutsideTheTableGrantsNothingAndTheStoreHearsItWasNotDelivered) {
    // The match is exact: another case, a trailing space or an unknown number all miss the table,
    // and the store's reason repeats the id unchanged, space included.
    for (const std::string id : {"Gold_2", "GOLD_2", "gold_4", "ruby_780 ", "gems"}) {
        SCOPED_TRACE("'" + id + "'");
        Buy(id);
        EXPECT_TRUE(Mail().empty());
        EXPECT_TRUE(character().purchase.empty());
        ASSERT_FALSE(store().Undelivered().empty());
        EXPECT_EQ(store().Undelivered().back(), id + ": unknown product");
    }
    EXPECT_TRUE(store().Confirmed().empty());
    EXPECT_TRUE(store().Open().empty());
}

TEST_F(ShopGrants, TheSameProductTwiceGrantsTwiceAfterWhatTheMailAlreadyHeld) {
    character().inventoryMail->push_back(std::make_shared<::Item>(Item(301), 2));
    Buy("gold_2");
    Buy("ruby_780");
    Buy("gold_2");
    // Equal purchases stay separate entries: two of gold_2 give 15 and 15, not one stack of 30.
    EXPECT_EQ(Mail(), (std::vector<std::string>{"301 x2, 0, purchase", "3 x15, 0, purchase", "4 x780, 0, purchase",
                                                "3 x15, 0, purchase"}));
    EXPECT_EQ(character().purchase, (std::vector<std::string>{"15:1", "780:1", "15:1"}));
    EXPECT_EQ(store().Confirmed(), (std::vector<std::string>{"gold_2", "ruby_780", "gold_2"}));
}

TEST_F(ShopGrants, ABundleWithNoStacksDeliversNothingAndIsGranted) {
    // An empty bundle is not a broken one: no stack fails, so the purchase is recorded as granted
    // and confirmed.
    market().resourceSmall = Bundle(5, {});
    Buy("resource_small");
    EXPECT_TRUE(Mail().empty());
    EXPECT_EQ(character().purchase, std::vector<std::string>{"5:1"});
    EXPECT_EQ(store().Confirmed(), std::vector<std::string>{"resource_small"});
}

TEST_F(ShopGrants, ABundleBrokenAtItsSecondStackKeepsTheFirstRecordsOneDeliveredAndIsNotConfirmed) {
    // The middle stack has no definition. Delivery stops there, keeping the 3 of item 201 and
    // never reaching item 202. The record "6;1" has a semicolon in place of the colon, and its 1
    // matches the one stack delivered.
    market().resourceMedium =
        Bundle(6, {std::make_shared<::Item>(Item(201), 3), std::make_shared<::Item>(nullptr, 2),
                   std::make_shared<::Item>(Item(202), 4)});
    Buy("resource_medium");
    EXPECT_EQ(Mail(), std::vector<std::string>{"201 x3, 0, purchase"});
    EXPECT_EQ(character().purchase, std::vector<std::string>{"6;1"});
    EXPECT_TRUE(store().Confirmed().empty());
    EXPECT_EQ(store().Undelivered(),
              std::vector<std::string>{"resource_medium: bundle 6 holds a stack without an item"});
}

TEST_F(ShopGrants, AlphaDeliversCopiesOfItsStacksFieldForFieldSoTakingThemLeavesTheBundleWhole) {
    // The third argument is the durability. Both 7 and the administration mail type differ from
    // what the other deliveries show, so they reveal whether the copy carries the fields over.
    auto authored = std::make_shared<::Item>(Item(114), 1, 7);
    authored->mailType = MailType::administration;
    market().promoAlpha = Bundle(3, {authored, std::make_shared<::Item>(Item(3), 2)});

    Buy("promo_alpha");
    ASSERT_EQ(character().inventoryMail->size(), 2u);
    EXPECT_NE(character().inventoryMail->at(0), authored) << "a copy, not the bundle's own record";
    // Taking an entry from the mail empties it.
    for (const auto& e : *character().inventoryMail) {
        // Durability and mail type are left alone, which is why the emptied entry still prints 7
        // and "other". If the mail shared the bundle's records, the second purchase would deliver
        // empty stacks.
        e->count = 0;
        e->config = nullptr;
    }
    Buy("promo_alpha");

    EXPECT_EQ(Mail(), (std::vector<std::string>{"none x0, 7, other", "none x0, 0, purchase", "114 x1, 7, other",
                                                "3 x2, 0, purchase"}));
    EXPECT_EQ(character().purchase, (std::vector<std::string>{"3:1", "3:1"}));
    EXPECT_EQ(authored->count, 1);
    EXPECT_EQ(authored->config, Item(114));
}

TEST_F(ShopGrants, ACurrencyWithoutItsCoinRecordsNotGrantedAndTheStoreHearsIt) {
    market().configGold = nullptr;
    Buy("gold_3");
    EXPECT_TRUE(Mail().empty());
    // The attempt is recorded though nothing arrived: 60 is the amount bought, 0 says it was not
    // granted.
    EXPECT_EQ(character().purchase, std::vector<std::string>{"60:0"});
    EXPECT_TRUE(store().Confirmed().empty());
    EXPECT_EQ(store().Undelivered(), std::vector<std::string>{"gold_3: no coin definition"});
}

TEST_F(ShopGrants, ThePetWithoutItsSceneObjectRecordsNotGranted) {
    player().petButterfly = nullptr;
    Buy("promo_butterfly");
    EXPECT_EQ(character().purchase, std::vector<std::string>{"4:0"});
    EXPECT_EQ(store().Undelivered(), std::vector<std::string>{"promo_butterfly: no pet in the scene"});
}

TEST_F(ShopGrants, APurchaseWithNoCharacterSelectedWaitsOpenUntilOneIsThenIsGrantedToIt) {
    // Keeps the character alive and within reach while none is selected.
    const std::shared_ptr<CustomComponents::Character> played = data().selectedCharacter;
    data().selectedCharacter = nullptr;
    Buy("gold_2");
    // A second frame without a character shows that the purchase is neither dropped nor kept
    // twice.
    Frame();
    EXPECT_EQ(market().KeptPurchases(), 1u);
    EXPECT_EQ(store().Open(), std::vector<std::string>{"gold_2"}) << "not confirmed before it is granted";
    EXPECT_TRUE(played->purchase.empty());

    data().selectedCharacter = played;
    Frame();

    EXPECT_EQ(market().KeptPurchases(), 0u);
    EXPECT_EQ(Mail(), std::vector<std::string>{"3 x15, 0, purchase"});
    EXPECT_EQ(character().purchase, std::vector<std::string>{"15:1"});
    EXPECT_EQ(store().Confirmed(), std::vector<std::string>{"gold_2"});
    EXPECT_TRUE(store().Open().empty());
}

TEST_F(ShopGrants, APurchaseTheStoreFailedGrantsNothing) {
    // Bypasses Buy(), which would queue a success first. A failed purchase does not count as
    // undelivered either, so both store lists stay empty.
    store().Purchase("gold_2");  // nothing queued: the stand-in has no store behind it
    Frame();
    EXPECT_TRUE(Mail().empty());
    EXPECT_TRUE(character().purchase.empty());
    EXPECT_TRUE(store().Confirmed().empty());
    EXPECT_TRUE(store().Undelivered().empty());
}
