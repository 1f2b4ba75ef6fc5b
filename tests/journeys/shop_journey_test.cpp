/*
 * Follows a store purchase made offline from the "buy" command to the mail and on into the
 * inventory, and checks that an unknown product leaves no trace. The goods arrive as mail rows,
 * and taking a row moves its items into the resource bag. Both tests read the final state from the
 * save through "prefs".
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::ordered_json;

namespace {

// The first row of the mail window.
const std::string kMailRow = "/UI/canvasGame/moduleMail/mailMessagesParentView/mailMessagesParent/mailMessage";

}  // namespace

class ShopJourneys : public OfflineJourney {};

TEST_F(ShopJourneys, AStorePurchaseReachesTheMailAndItsRowIsTakenIntoTheInventory) {
    ASSERT_TRUE(SeedNomad(Data(), {{"settings_language", "en"}}));
    // The first row's name is read under the same path before and after the take. Once the wood's
    // row is gone the stone's moves up into its place, so the second reading gives "Stone".
    const Journey j = Run(Then(EnterOfflineAsNomad(), {
        "wait 1",
        "buy resource_small",
        "wait 1.2",  // the next tick shows the mail button
        "tap button_mail",
        "text " + kMailRow + "/name",
        "text " + kMailRow + "/count",
        "tap " + kMailRow + "/buttonTake",
        "wait 0.2",
        "text " + kMailRow + "/name",
        "wait 1.5",
        "prefs",
    }));

    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.TextsOf(kMailRow + "/name"), (std::vector<std::string>{"Wood", "Stone"}))
        << "the wood's row went, the stone's is left";
    EXPECT_EQ(j.TextsOf(kMailRow + "/count"), std::vector<std::string>{"x20"});
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_purchase"]["value"], "5:1,") << "the small resource pack, granted";
    // An entry reads id, durability, count and origin: 20 of item 202 from a purchase. The wood,
    // item 201, must no longer be listed.
    EXPECT_EQ(prefs["local_data_inventoryMail"]["value"], "202:0:20:purchase,") << "the stone waits in the mail";
    const std::string resources = prefs["local_data_inventoryResource"]["value"];
    // Searched for rather than compared whole, so other stacks in the bag do not matter.
    EXPECT_NE(resources.find("201:0:20,"), std::string::npos) << resources;
}

TEST_F(ShopJourneys, AnUnknownProductGrantsNothing) {
    ASSERT_TRUE(SeedNomad(Data(), {}));
    // Waits as long before "prefs" as the successful purchase does, so a late grant would still be
    // noticed.
    const Journey j = Run(Then(EnterOfflineAsNomad(), {"wait 1", "buy ruby_1", "wait 1.5", "prefs"}));
    ASSERT_EQ(j.FirstFailure(), "");
    const Json prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(prefs["local_data_purchase"]["value"], "");
    EXPECT_EQ(prefs["local_data_inventoryMail"]["value"], "");
}
