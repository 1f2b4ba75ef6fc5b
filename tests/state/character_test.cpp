/*
 * Pins down how a character record behaves on its own: its starting values, the arithmetic of its
 * health and energy setters, its rotation, the lowering of item stacks, and the two messages it
 * builds for the network. The tests write the public fields directly to set up a state, call one
 * method and read the fields back. Health and energy follow the same rules, so each table of cases
 * is run through both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StateTestSupport.h"
#include "state/Character.h"

using CustomComponents::Character;

TEST(Character, NewRecordDefaults) {
    Character c("Ann");
    EXPECT_EQ(c.currentHp, 100);
    EXPECT_EQ(c.maxHp, 100);
    EXPECT_EQ(c.currentEnergy, 100);
    EXPECT_EQ(c.maxEnergy, 100);
    EXPECT_EQ(c.regenerationHealthMultiplier, 0);
    EXPECT_EQ(c.GetRegeneration(), 0);
    EXPECT_EQ(c.GetRegenerationEnergy(), 0);
    EXPECT_EQ(c.status, "");
    EXPECT_EQ(c.location, "");
    EXPECT_EQ(c.live, "");
    EXPECT_EQ(c.target, "");
    EXPECT_EQ(c.map, "");
    EXPECT_FALSE(c.id.has_value());
    EXPECT_FALSE(c.skin.has_value());
    EXPECT_FALSE(c.equipHead || c.equipArmor || c.equipBoots || c.equipPants || c.equipGloves || c.equipSword);
    EXPECT_EQ(c.chatBox, nullptr);
    EXPECT_FALSE(c.statistics.feedback.has_value());
    EXPECT_EQ(c.statistics.kills, 0);
    // A new record already owns an empty list for each inventory, so callers can use the pointers
    // without creating one.
    for (const auto* list : {&c.inventoryMain, &c.inventoryResource, &c.inventoryEquip, &c.inventoryConsumable,
                             &c.inventoryVault, &c.inventoryMail, &c.inventory}) {
        ASSERT_NE(*list, nullptr);
        EXPECT_TRUE((*list)->empty());
    }
    EXPECT_NE(c.inventoryMain, c.inventoryResource);  // each list its own object
    EXPECT_TRUE(c.completedQuests.empty() && c.activeQuests.empty() && c.activeBuffs.empty() && c.progress.empty() &&
                c.achivementDone.empty() && c.dailyRewardDone.empty() && c.purchase.empty() && c.workers.empty());

    Character own("Bob", "skin_02");
    EXPECT_EQ(own.GetSkin(), "skin_02");
}

// The amount is added first and the sum is then cut to the maximum: 80 + 50 = 130 becomes 100.
// Nothing stops it below zero, so 100 - 150 leaves -50, and a record already at -10 can sink
// further to -15.
TEST(Character, SetHpAddsAndCapsAtTheMaximumWithoutLowerBound) {
    struct Case {
        float current, max, add, expected;
    };
    const Case cases[] = {{80, 100, 50, 100}, {100, 100, -150, -50}, {100, 100, 999, 100}, {30, 100, 70, 100},
                          {30, 100, 69.5f, 99.5f}, {-10, 100, -5, -15}};
    for (const Case& k : cases) {
        Character c("Ann");
        c.currentHp = k.current;
        c.maxHp = k.max;
        c.SetHp(k.add);
        EXPECT_FLOAT_EQ(c.currentHp, k.expected) << k.current << " + " << k.add;
        c.currentEnergy = k.current;
        c.maxEnergy = k.max;
        c.SetEnergy(k.add);
        EXPECT_FLOAT_EQ(c.currentEnergy, k.expected);
    }
}

// Lowering the maximum takes the same difference off the current value, even below zero: 30 of 100
// with a new maximum of 60 loses 40 and ends at -10. Raising it leaves the current value alone, so
// 30 of 100 becomes 30 of 150.
TEST(Character, SetMaxHpLowersCurrentByTheDifferenceOnlyWhenLowering) {
    struct Case {
        float current, max, newMax, expectedCurrent;
    };
    const Case cases[] = {{100, 100, 60, 60}, {30, 100, 60, -10}, {30, 100, 150, 30}, {100, 100, 100, 100},
                          {50, 100, 0, -50}};
    for (const Case& k : cases) {
        Character c("Ann");
        c.currentHp = k.current;
        c.maxHp = k.max;
        c.SetMaxHp(k.newMax);
        EXPECT_FLOAT_EQ(c.currentHp, k.expectedCurrent) << k.current << "/" << k.max << " -> " << k.newMax;
        EXPECT_FLOAT_EQ(c.maxHp, k.newMax);
        c.currentEnergy = k.current;
        c.maxEnergy = k.max;
        c.SetMaxEnergy(k.newMax);
        EXPECT_FLOAT_EQ(c.currentEnergy, k.expectedCurrent);
        EXPECT_FLOAT_EQ(c.maxEnergy, k.newMax);
    }
}

TEST(Character, SetStatusKeepsTheStatus) {
    Character c("Ann");
    c.status = "base_move";
    c.SetStatus("takeloot");
    EXPECT_EQ(c.GetStatus(), "base_move");
}

// Both factors have to be set before anything regenerates, since the health multiplier starts at
// 0. Here health gives 2 * 1.5 = 3 and energy 3 * 2 = 6.
TEST(Character, RegenerationIsTheProductWithItsMultiplier) {
    Character c("Ann");
    c.SetRegenerationHealth(2);
    c.regenerationHealthMultiplier = 1.5f;
    c.SetRegenerationEnergy(3);
    c.regenerationEnergyMultiplier = 2;
    EXPECT_FLOAT_EQ(c.GetRegeneration(), 3);
    EXPECT_FLOAT_EQ(c.GetRegenerationEnergy(), 6);
}

// The case with 90 degrees about both x and y is the one that fixes the order: x before y gives z
// = -0.5, while y before x would give z = +0.5. A turn about a single axis comes out the same in
// either order.
TEST(Character, GetRotationAppliesZThenXThenY) {
    struct Case {
        engine::Vector3 euler;
        engine::Quaternion expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, {0, 0.7071068f, 0, 0.7071068f}},
        {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}},
        {{0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const Case& k : cases) {
        Character c("Ann");
        c.SetNewRotation(k.euler);
        engine::Quaternion q = c.GetRotation();
        EXPECT_NEAR(q.x, k.expected.x, 1e-5f);
        EXPECT_NEAR(q.y, k.expected.y, 1e-5f);
        EXPECT_NEAR(q.z, k.expected.z, 1e-5f);
        EXPECT_NEAR(q.w, k.expected.w, 1e-5f);
    }
}

// The amount comes off each matching stack and is not shared out among them: removing 2 turns both
// stacks of five into 3. A stack of one is left as it is, and no entry is taken out of the list.
TEST(Character, RemoveItemInventoryLowersEveryMatchingStackAboveOne) {
    auto wood = MakeItemData(201);
    auto stone = MakeItemData(202);
    Character c("Ann");
    auto five = std::make_shared<Item>(wood, 5);
    auto one = std::make_shared<Item>(wood, 1);
    auto otherFive = std::make_shared<Item>(wood, 5);
    auto stoneFive = std::make_shared<Item>(stone, 5);
    auto bare = std::make_shared<Item>();
    // This entry has no definition, so it must not match wood, yet it does match another entry
    // without one further down.
    bare->count = 4;
    *c.inventory = {five, one, otherFive, stoneFive, bare};

    ASSERT_TRUE(c.RemoveItemInventory(Item(wood, 1), "2").ok());
    EXPECT_EQ(five->count, 3);
    EXPECT_EQ(one->count, 1);
    EXPECT_EQ(otherFive->count, 3);
    EXPECT_EQ(stoneFive->count, 5);
    EXPECT_EQ(bare->count, 4);
    EXPECT_EQ(c.inventory->size(), 5u);

    auto two = std::make_shared<Item>(stone, 2);
    c.inventory->push_back(two);
    ASSERT_TRUE(c.RemoveItemInventory(Item(stone, 1), "5").ok());
    // The test for a stack above one looks at the count before the removal, not at whether the
    // stack covers the amount, so 2 - 5 gives -3.
    EXPECT_EQ(two->count, -3);

    // Two entries without a definition count as the same item.
    ASSERT_TRUE(c.RemoveItemInventory(Item(), "1").ok());
    EXPECT_EQ(bare->count, 3);

    // The count text is read only when an entry needs it.
    EXPECT_TRUE(c.RemoveItemInventory(Item(MakeItemData(999), 1), "lots").ok());
    // Wood still has stacks of 3, so the text has to be read as a number here and the call fails.
    EXPECT_FALSE(c.RemoveItemInventory(Item(wood, 1), "lots").ok());
}

TEST(Character, TransformMessageWritesDecimalTexts) {
    Character c("Ann");
    c.SetNewPosition({1.5f, 0, -2});
    c.SetNewRotation({0, 90, 0});
    nlohmann::ordered_json message = c.GetTransformFromNetwork();
    // The rotation texts are the x, y and z of the quaternion, not degrees: 90 about y is sent as
    // 0.7071068. The ordered JSON type keeps insertion order, so comparing the dump fixes the
    // order of the fields too.
    EXPECT_EQ(message.dump(),
              R"({"posx":"1.5","posy":"0","posz":"-2","rotx":"0","roty":"0.7071068","rotz":"0"})");
}

TEST(Character, NetworkDataEmitsCreateCharacterWithAbsentTextsEmpty) {
    Character c("Ann", "skin_01");
    c.location = "map_06";
    c.SetEquipSword("101");
    std::string event;
    nlohmann::ordered_json sent;
    // The method hands the event name and the message to this callback, which copies both so they
    // can be checked after the call.
    c.GetNetworkData([&](std::string_view name, const nlohmann::ordered_json& message) {
        event = name;
        sent = message;
    });
    EXPECT_EQ(event, "createCharacter");
    EXPECT_EQ(sent.dump(),
              R"({"name":"Ann","skin":"skin_01","location":"map_06","equipHead":"","equipArmor":"","equipBoots":"",)"
              R"("equipGloves":"","equipPants":"","equipSword":"101"})");
}
