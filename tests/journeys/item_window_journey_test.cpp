/*
 * Checks the window that describes an item and the window that empties a chest, by comparing what
 * they display with what the preferences hold. The sword test reads one window for a carried
 * weapon and again for a worn one. The chest test lists the loot cells before touching them, then
 * taps them one by one and saves the preferences after each tap. LootIn turns the listing into ids
 * and counts, Held counts an item in a save, and the difference between neighbouring saves must
 * equal what the tapped cell displayed.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "TempDir.h"

using Json = nlohmann::json;

namespace {

const std::string kInventory = "UI/canvasGame/moduleInventory";
const std::string kGrid = kInventory + "/inventoryGrid/cell";
const std::string kWeaponSlot = kInventory + "/equipmentSlots/EqWeapon";
const std::string kRows = "UI/canvasGame/ItemInformation/informationWindowDescription/";
std::string RowValue(const std::string& row) { return kRows + row + "/value/text"; }
// The leading slash matters: LootIn compares these paths with the paths of a listing, which start
// with one.
const std::string kLootCells = "/UI/canvasGame/moduleTakeLoot/slots";
std::string LootCell(int i) { return kLootCells + "/slot" + std::to_string(i); }

// The chest's drop table has five rows, so its items fill at most the first five cells.
constexpr int kChestRows = 5;

const std::vector<std::string> kEnter = Then(EnterOfflineAsNomad(), {"wait 1.2"});

// The count of item `id` the saved preferences hold: a coin's wallet entry, else the stacks of the
// main and resource inventories ("id:durability:count," each).
int Held(const Json& prefs, int id) {
    // Brings an entry to text whatever its JSON type: a string is unwrapped, a number becomes its
    // digits, and a missing key gives an empty string. The check for the key must come first, as
    // the const operator[] may not be used on a missing one.
    auto value = [&prefs](const std::string& key) -> std::string {
        if (!prefs.contains(key)) return "";
        const Json& v = prefs[key]["value"];
        return v.is_string() ? v.get<std::string>() : v.dump();
    };
    if (id == 1 || id == 2) {
        const std::string coins = value(id == 1 ? "local_data_bronze" : "local_data_silver");
        // std::stoi throws on empty text, so a missing wallet entry is counted as 0 here.
        return coins.empty() ? 0 : std::stoi(coins);
    }
    int held = 0;
    for (const std::string& list : {value("local_data_inventoryMain"), value("local_data_inventoryResource")}) {
        // Walks the comma-separated entries and adds up every stack of the item. For
        // "101:100:1,301:0:3," the commas are at 9 and 17, so `at` goes 0, 10, 18 and the loop
        // ends at the list's size; item 301 gives 3.
        for (size_t at = 0; at < list.size();) {
            const size_t end = list.find(',', at);
            const std::string entry = list.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // The id stands before the first colon and the count after the last one, so the
            // durability between them is skipped. An entry with fewer than two colons is ignored.
            const size_t first = entry.find(':'), second = entry.rfind(':');
            if (first != std::string::npos && second != first && std::stoi(entry.substr(0, first)) == id)
                held += std::stoi(entry.substr(second + 1));
            // A last entry without a comma must stop the loop here: npos + 1 wraps round to 0 and
            // the walk would start again from the beginning.
            if (end == std::string::npos) break;
            at = end + 1;
        }
    }
    return held;
}

// What a loot cell showed in a listing of the loot window: the item's id by its icon and its count
// (a cell shows no count for a single piece); none for an empty cell.
struct LootShown {
    int id = 0;
    int count = 0;
};

// The key is the cell's number. An empty cell gets no entry, so a failed lookup means that the
// cell had nothing to take.
std::map<int, LootShown> LootIn(const std::vector<Json>& listing) {
    // The pointer leads into `listing` itself and is null when the path was not listed.
    auto find = [&listing](const std::string& path) -> const Json* {
        for (const Json& o : listing)
            if (o.value("path", "") == path) return &o;
        return nullptr;
    };
    std::map<int, LootShown> cells;
    for (int i = 0; i < kChestRows; ++i) {
        const Json* cell = find(LootCell(i));
        if (!cell) continue;
        const std::string sprite = cell->value("sprite", "");
        const std::string icon = "icon_item_";
        if (sprite.rfind(icon, 0) != 0) continue;
        // The id is what follows the prefix, so "icon_item_301" gives 301. The count starts at 1
        // because a single piece shows no number, and a text found below replaces it.
        LootShown shown{std::stoi(sprite.substr(icon.size())), 1};
        // The count is the text of the cell's second child.
        for (const Json& o : listing) {
            // The slash after the cell's path keeps the search to what lies under that cell:
            // without it, "slot1" would also match a "slot10".
            const std::string path = o.value("path", "");
            if (path.rfind(LootCell(i) + "/", 0) != 0 || !o.contains("text")) continue;
            const std::string text = o["text"].get<std::string>();
            if (!text.empty()) shown.count = std::stoi(text);
        }
        cells[i] = shown;
    }
    return cells;
}

}  // namespace

// Adds no members of its own; Data() and Run() come from the base fixture.
class ItemWindowJourneys : public OfflineJourney {};

TEST_F(ItemWindowJourneys, AnIronSwordIsReadAgainstTheWornOneAndEquippedFromItsWindow) {
    // The bag holds the iron sword (114) with durability 170, and the rusty sword (101) is already
    // worn, so the window has something to compare with.
    ASSERT_TRUE(SeedNomad(Data(), {{"local_data_location", "map_03"},
                                   {"local_data_posx", "20"},
                                   {"local_data_posz", "4"},
                                   {"local_data_inventoryMain", "114:170:1,"},
                                   {"local_data_inventoryEquip", "101:100:1,"}}));
    const Journey j = Run(Then(kEnter, {
                                           "tap buttonInventory",
                                           "wait 0.1",
                                           "tap " + kGrid + "0",
                                           "text UI/canvasGame/ItemInformation/informationWindowName",
                                           "text " + RowValue("Attack"),
                                           "text " + RowValue("CriticalChance"),
                                           "text " + RowValue("Durability"),
                                           "shown " + kRows + "Defence",
                                           "shown ButtonEquip",
                                           "shown ButtonUnEquip",
                                           "tap ButtonEquip",
                                           "shown UI/canvasGame/ItemInformation",
                                           "wait 1.2",
                                           "prefs",
                                           // The worn sword's window shows its own values alone.
                                           "tap " + kWeaponSlot,
                                           "text " + RowValue("Attack"),
                                           "text " + RowValue("Durability"),
                                           "shown ButtonUnEquip",
                                       }));
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_EQ(j.AnswerTo("text UI/canvasGame/ItemInformation/informationWindowName")["text"], "Железный меч");
    // The iron sword's 15 attack and 3% critical chance beside the rusty sword's 8 and 2%.
    const std::vector<std::string> attack = j.TextsOf(RowValue("Attack"));
    // The first reading is for the carried sword, with the gain over the worn one: 15 - 8 = 7. The
    // second comes after equipping, when the sword has nothing to be compared with.
    EXPECT_EQ(attack, (std::vector<std::string>{"15 | <color=#50E73C>+7</color>", "15"}));
    // AnswerTo gives the first of the two readings. Its "text" keeps the colour tags, while
    // "shows" is free of them.
    EXPECT_EQ(j.AnswerTo("text " + RowValue("Attack"))["shows"], "15 | +7");
    EXPECT_EQ(j.TextsOf(RowValue("CriticalChance")), std::vector<std::string>{"3% | <color=#50E73C>+1%</color>"});
    EXPECT_EQ(j.TextsOf(RowValue("Durability")), (std::vector<std::string>{"170/200", "170/200"}));
    EXPECT_FALSE(j.AnswerTo("shown " + kRows + "Defence")["shown"].get<bool>()) << "a sword adds no defence";
    EXPECT_TRUE(j.AnswerTo("shown ButtonEquip")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown ButtonUnEquip")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown UI/canvasGame/ItemInformation")["shown"].get<bool>()) << "equipping closes it";

    const Json prefs = j.AnswerTo("prefs")["prefs"];
    // Equipping swaps the two swords, and the iron one keeps its durability of 170.
    EXPECT_EQ(prefs["local_data_inventoryEquip"]["value"], "114:170:1,");
    EXPECT_EQ(prefs["local_data_inventoryMain"]["value"], "101:100:1,") << "the rusty sword is back in the bag";
    // The button is queried twice, before equipping and on the worn sword's window, and the second
    // answer is the one needed, so both are gathered in order.
    const std::vector<Json> unEquip = [&] {
        std::vector<Json> answers;
        for (size_t i = 0; i < j.commands.size() && i < j.answers.size(); ++i)
            if (j.commands[i] == "shown ButtonUnEquip") answers.push_back(j.answers[i]);
        return answers;
    }();
    ASSERT_EQ(unEquip.size(), 2u);
    EXPECT_TRUE(unEquip[1]["shown"].get<bool>()) << "the worn sword's window takes it off";
}

TEST_F(ItemWindowJourneys, TheChestsCellsAreTakenOneByOneIntoTheInventory) {
    // In the house whose east corner holds the chest at (-13.5, 0, -12).
    ASSERT_TRUE(SeedNomad(Data(), {{"local_data_location", "map_03"},
                                   {"local_data_posx", "-16"},
                                   {"local_data_posz", "-9"}}));
    // The goal is 1.2 from the chest. The first `prefs` and the listing come before any tap, so
    // they give the starting counts and the full contents.
    std::vector<std::string> commands = Then(kEnter, {"goto " + kPlayerGhost + " -13.5 0 -10.8",
                                                      "until buttonInteractLoot shown 10", "tap buttonInteractLoot",
                                                      "until /UI/canvasGame/moduleTakeLoot shown 8", "wait 1.2", "prefs",
                                                      "dump " + kLootCells});
    // From the last cell the chest can fill down to the first, which always holds an item: every tap
    // finds the window open, and the first cell's take empties the chest.
    for (int i = kChestRows - 1; i >= 0; --i)
        for (const std::string& step : {"tap " + LootCell(i), std::string("wait 1.2"), std::string("prefs")})
            commands.push_back(step);
    // `shown` reports a hidden window as false without failing, so this step does not upset the
    // FirstFailure check.
    commands.push_back("shown /UI/canvasGame/moduleTakeLoot");
    const Journey j = Run(commands);
    ASSERT_EQ(j.FirstFailure(), "");

    std::vector<Json> saves;
    for (const Json& answer : j.answers)
        if (answer.contains("prefs")) saves.push_back(answer["prefs"]);
    // One save before the first tap and one after each of the five taps, six in all; the loop
    // below relies on this to index them.
    ASSERT_EQ(saves.size(), 1u + kChestRows);
    std::vector<Json> listing;
    for (size_t i = 0; i < j.commands.size() && i < j.listed.size(); ++i)
        if (j.commands[i] == "dump " + kLootCells) listing = j.listed[i];
    const std::map<int, LootShown> loot = LootIn(listing);
    ASSERT_TRUE(loot.count(0)) << "the chest's coins fill the first cell";
    EXPECT_EQ(loot.at(0).id, 1) << "bronze, always dropped";

    // Tap k took cell kChestRows - 1 - k: its item arrives with its count, and nothing else changes.
    for (int k = 0; k < kChestRows; ++k) {
        // Tap 0 takes cell 4 and tap 4 takes cell 0. Save k was made just before tap k, and save k
        // + 1 after it.
        const int cell = kChestRows - 1 - k;
        const Json& before = saves[static_cast<size_t>(k)];
        const Json& after = saves[static_cast<size_t>(k) + 1];
        for (const int id : {1, 2, 301, 401, 502}) {
            const auto taken = loot.find(cell);
            // The expected gain is read from the listing, not fixed. If cell 0 showed 12 bronze,
            // the last tap must raise item 1 by 12 and leave the other four ids alone; for an
            // empty cell, all five gains must be 0.
            const int gained = taken != loot.end() && taken->second.id == id ? taken->second.count : 0;
            EXPECT_EQ(Held(after, id) - Held(before, id), gained) << "item " << id << " at the tap of cell " << cell;
        }
    }
    EXPECT_FALSE(j.AnswerTo("shown /UI/canvasGame/moduleTakeLoot")["shown"].get<bool>()) << "the emptied chest closes";
}
