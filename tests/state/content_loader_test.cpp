/*
 * Checks the loader of the game's content pack, a directory of JSON files that refer to each other
 * by id. The first group loads the default pack and checks that it holds the records, creatures
 * and world places the game needs. The BrokenPack group works on a copy: Reset restores the files,
 * Edit, EditRaw or WriteText spoils one, and LoadError returns the loader's message for an exact
 * comparison. Those messages run from file to record to field to reason, so a change of wording in
 * the loader shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "StateTestSupport.h"
#include "StrayFifo.h"
#include "state/Character.h"
#include "state/ContentLoader.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The source of the copies made by Reset. It is built from the TEST_SOURCE_DIR macro, so it does
// not depend on the working directory of the test run.
fs::path PackDirectory() { return fs::path(TEST_SOURCE_DIR) / ".." / "assets" / "content"; }

// Slot and type must match on the same item; one item with the slot and another with the type do
// not count.
bool HasSlot(const ContentPack& pack, ItemTagEquip slot, ItemType type) {
    return std::any_of(pack.items.begin(), pack.items.end(),
                       [&](const ItemDataRef& d) { return d->typeSlot == slot && d->typeItem == type; });
}

}  // namespace

// A failed load ends the test at once, because everything after it reads through the pack pointer.
// The later checks of single records mostly use EXPECT, so one run can report several gaps in the
// content.
TEST(ContentLoader, DefaultPackLoadsAndCoversEveryKindOfRecord) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const ContentPack& pack = *loaded.pack;

    for (ItemTagEquip coin : {ItemTagEquip::BronzeCoin, ItemTagEquip::SilverCoin, ItemTagEquip::GoldCoin,
                              ItemTagEquip::Rubies})
        EXPECT_TRUE(HasSlot(pack, coin, ItemType::Coin)) << EnumText(coin);
    for (ItemTagEquip slot :
         {ItemTagEquip::EqWeapon, ItemTagEquip::EqHelm, ItemTagEquip::EqArmor, ItemTagEquip::EqGloves,
          ItemTagEquip::EqPants, ItemTagEquip::EqBoots, ItemTagEquip::EqBelt, ItemTagEquip::EqBracer,
          ItemTagEquip::EqCloak, ItemTagEquip::EqNeck, ItemTagEquip::EqRing, ItemTagEquip::EqBag,
          ItemTagEquip::EqShield})
        EXPECT_TRUE(HasSlot(pack, slot, ItemType::Equipment)) << EnumText(slot);
    for (ItemType type : {ItemType::Resource, ItemType::Bottle, ItemType::Arrow, ItemType::Eat, ItemType::LootBox,
                          ItemType::QuestItem})
        EXPECT_TRUE(std::any_of(pack.items.begin(), pack.items.end(),
                                [&](const ItemDataRef& d) { return d->typeItem == type; }))
            << EnumText(type);

    // Rules that hold for each item whatever its kind come first, then those that depend on its
    // type or slot.
    for (const ItemDataRef& d : pack.items) {
        EXPECT_FALSE(d->nameRu.empty() || d->nameEn.empty()) << d->id;
        EXPECT_GE(d->stack, 1) << d->id;
        if (d->typeItem == ItemType::Bottle) {
            EXPECT_NE(d->activateBuff, nullptr) << d->id;
        }
        if (d->typeItem == ItemType::LootBox) {
            EXPECT_FALSE(d->dropList.empty()) << d->id;
        }
        if (d->typeSlot == ItemTagEquip::EqBag) {
            // The sum is tested because a bag may add its slots to either of the two inventories.
            EXPECT_GT(d->mainInventorySlots + d->secondInventorySlots, 0);
        }
    }

    ASSERT_NE(pack.noAdsBuff, nullptr);
    EXPECT_LT(pack.noAdsBuff->maxDuratation, -10);  // permanent
    ASSERT_NE(pack.buffDuratation, nullptr);
    ASSERT_NE(pack.buffIncreace, nullptr);
    EXPECT_NE(pack.buffDuratation, pack.buffIncreace);
    ASSERT_NE(pack.PlayerConfig, nullptr);

    ASSERT_NE(pack.FindQuest(100), nullptr);
    EXPECT_FALSE(pack.FindQuest(100)->objectives.empty());
    ASSERT_EQ(pack.dailyRewards30Days.size(), 30u);
    // The list must be in day order as well as complete: index 0 holds day 1 and index 29 holds
    // day 30.
    for (size_t day = 0; day < 30; ++day) EXPECT_EQ(pack.dailyRewards30Days[day]->id, static_cast<int>(day + 1));
    EXPECT_EQ(pack.microRewards.size(), 4u);
    EXPECT_FALSE(pack.recipes.empty());
    EXPECT_FALSE(pack.allAchivements.empty());
    EXPECT_FALSE(pack.purchases.empty());
    // The shop's bundles, by the number their grants record.
    const std::vector<std::pair<PurchaseDataRef, int>> bundles{
        {pack.market.promoNewbie, 1},   {pack.market.promoAdventurer, 2}, {pack.market.promoAlpha, 3},
        {pack.market.promoButterfly, 4}, {pack.market.resourceSmall, 5}, {pack.market.resourceMedium, 6},
        {pack.market.resourceLarge, 7}};
    // The null check is fatal because the next line reads through the pointer. The id in its
    // message tells which bundle is absent.
    for (const auto& [bundle, id] : bundles) {
        ASSERT_NE(bundle, nullptr) << id;
        EXPECT_EQ(bundle->purchaseId, id);
    }
    EXPECT_FALSE(pack.skins.empty());
    EXPECT_FALSE(pack.hairColors.empty());

    // Gathers the types in use first, so each wanted type can be looked up and a missing one
    // named.
    std::set<UnitType> unitTypes;
    for (const UnitDataRef& u : pack.units) unitTypes.insert(u->typeUnit);
    for (UnitType t : {UnitType::Passive, UnitType::Agressive, UnitType::Boss, UnitType::QuestManager,
                       UnitType::QuestUnit, UnitType::Resource, UnitType::Neutral})
        EXPECT_TRUE(unitTypes.count(t)) << EnumText(t);
    // One unit whose first drop names an item is enough; units with an empty drop table are passed
    // over before that entry is read.
    EXPECT_TRUE(std::any_of(pack.units.begin(), pack.units.end(), [](const UnitDataRef& u) {
        return !u->DropTable.empty() && u->DropTable[0].DropConfigItem;
    }));
}

// Looks creatures up by name, so renaming one in the pack fails here. Prey needs a decay of at
// least 15, while for the others any value from 0 up will do.
TEST(ContentLoader, DefaultCreaturesHaveWhatTheirBehaviourNeeds) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    struct Case {
        const char* name;
        float leastDecay;  // prey must lie long enough for a wolf to eat it
    };
    for (const Case& c : {Case{"Wolf", 0}, Case{"Bear", 0}, Case{"Boar", 0}, Case{"Deer", 15}, Case{"Rabbit", 15},
                          Case{"Zombie", 0}, Case{"Bandit", 0}, Case{"Bandit chief", 0}}) {
        SCOPED_TRACE(c.name);
        const auto unit = std::find_if(loaded.pack->units.begin(), loaded.pack->units.end(),
                                       [&c](const UnitDataRef& u) { return u->nameUnit == c.name; });
        ASSERT_NE(unit, loaded.pack->units.end());
        EXPECT_GE((*unit)->decay, c.leastDecay);
        EXPECT_GT((*unit)->resistance, 0) << "a stun must end";
    }
}

// Shows that the loaded pack can serve as the definitions for a character's saved texts. The
// comparisons are between pointers: a parsed record must refer to the very object in the pack, not
// to an equal one.
TEST(ContentLoader, RecordsReadTextsAgainstTheLoadedDefinitions) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    DefinitionLists lists = loaded.pack->Definitions();
    CustomComponents::Character c("Ann");
    ASSERT_TRUE(c.ParseItemData("301:0:2,113:150:1,", "inventoryMain", lists).ok());
    // Buff 30 is the one the pack's roles name as noAdsBuff, which the last check relies on.
    ASSERT_TRUE(c.ParseBuffData("30:-100,", lists).ok());
    EXPECT_EQ((*c.inventoryMain)[0]->config, loaded.pack->FindItem(301));
    EXPECT_EQ((*c.inventoryMain)[1]->config->typeSlot, ItemTagEquip::EqShield);
    EXPECT_EQ(c.activeBuffs[0]->data, loaded.pack->noAdsBuff);
}

// Each case copies the default pack into a fresh directory, spoils one file and expects the load to
// stop with the message naming file, record and field.
class BrokenPack : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }

    // A fresh copy of the default pack.
    void Reset() {
        // The directory has to be emptied first, since copy_file refuses to write over an existing
        // file by default. Using remove_all also clears a directory that a test put in place of a
        // file.
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove_all(entry.path());
        for (const auto& entry : fs::directory_iterator(PackDirectory()))
            fs::copy_file(entry.path(), dir.path() / entry.path().filename());
    }

    // Reads a file of the copy as JSON, lets the change alter the parsed value in place and writes
    // the result back. The output is always valid JSON without repeated keys, so tests that need
    // anything else use EditRaw or WriteText.
    void Edit(const std::string& file, const std::function<void(json&)>& change) {
        json value;
        {
            // The inner braces close the input stream before WriteText opens the same file and
            // truncates it.
            std::ifstream in(dir.path() / file);
            value = json::parse(in);
        }
        change(value);
        WriteText(file, value.dump(2));
    }

    // As Edit, then the text "@RAW@" where the change put that string is replaced by `raw`: numbers
    // and nesting the JSON library would not write.
    void EditRaw(const std::string& file, const std::function<void(json&)>& change, const std::string& raw) {
        // The marker goes through the JSON library as an ordinary string, so the file is valid up
        // to this point and the text can be swapped afterwards.
        Edit(file, change);
        std::ifstream in(dir.path() / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        size_t at = text.find("\"@RAW@\"");
        // A fatal check inside a helper only leaves the helper, so the calling test still goes on
        // to its own comparison after this fails.
        ASSERT_NE(at, std::string::npos);
        // Seven characters are replaced: the five of the marker and its two quotes. With 1e400 as
        // the raw text, the field then holds a bare number and not a string.
        WriteText(file, text.replace(at, 7, raw));
    }

    void WriteText(const std::string& file, const std::string& text) {
        std::ofstream out(dir.path() / file, std::ios::trunc);
        out << text;
    }

    // Returns a reference into the list, so assigning through it changes the document being
    // edited. When no record matches it throws, which fails the test instead of letting it run on
    // an unspoilt pack.
    static json& WithId(json& list, int id, const char* key = "id") {
        for (json& record : list)
            if (record.at(key) == id) return record;
        throw std::runtime_error("no record with that id");
    }

    std::string LoadError() {
        ContentLoadResult loaded = ContentLoader::Load(dir.path());
        // This has to be EXPECT, since a fatal ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_FALSE(loaded.ok());
        return loaded.error;
    }

    // Each test gets its own fixture object and so its own directory; within a test, the cases
    // share it and call Reset in between.
    TempDir dir;
};

// The baseline for the group: if the plain copy did not load, the errors below could come from the
// copying and not from the spoilt field.
TEST_F(BrokenPack, UntouchedCopyLoads) { EXPECT_TRUE(ContentLoader::Load(dir.path()).ok()); }

TEST_F(BrokenPack, DanglingIdNamesFileRecordAndField) {
    Edit("items.json", [](json& items) { WithId(items, 301)["activateBuff"] = 999; });
    EXPECT_EQ(LoadError(), "items.json: item 301: field \"activateBuff\": no buff has id 999");
}

// A field inside nested records is given as a path whose indexes count from 0, so the second
// reward is rewards[1].
TEST_F(BrokenPack, DanglingIdsInNestedRecords) {
    Edit("quests.json", [](json& quests) { WithId(quests, 101)["rewards"][1]["item"] = 4242; });
    EXPECT_EQ(LoadError(), "quests.json: quest 101: field \"rewards[1].item\": no item has id 4242");
}

TEST_F(BrokenPack, DanglingIdsInEveryFile) {
    struct Case {
        std::string file;
        std::function<void(json&)> change;
        std::string message;
    };
    // Records with an id are named by it, such as unit 10, day 5 or bundle 1. A recipe has none
    // and is named by its place counted from 1, so r[1] is entry 2, while the indexes inside the
    // field path still count from 0. Files that hold one object, such as roles.json, use a fixed
    // name.
    const Case cases[] = {
        {"units.json", [](json& u) { WithId(u, 10)["DropTable"][3]["questId"] = 555; },
         "units.json: unit 10: field \"DropTable[3].questId\": no quest has id 555"},
        {"units.json", [](json& u) { WithId(u, 16)["UnitSet"]["Weapon"] = 5; },
         "units.json: unit 16: field \"UnitSet.Weapon\": no item has id 5"},
        {"quests.json", [](json& q) { WithId(q, 102)["completedQuests"] = json::array({101, 7}); },
         "quests.json: quest 102: field \"completedQuests[1]\": no quest has id 7"},
        {"recipes.json", [](json& r) { r[1]["requiredItems"][0]["item"] = 9; },
         "recipes.json: entry 2: field \"requiredItems[0].item\": no item has id 9"},
        {"daily_rewards.json", [](json& d) { d[4]["item"] = 77; },
         "daily_rewards.json: day 5: field \"item\": no item has id 77"},
        {"roles.json", [](json& r) { r["buffIncreace"] = 3000; },
         "roles.json: roles: field \"buffIncreace\": no buff has id 3000"},
        {"purchases.json", [](json& p) { p[0]["items"][2]["item"] = 1234; },
         "purchases.json: bundle 1: field \"items[2].item\": no item has id 1234"},
        {"market.json", [](json& m) { m["promoAlpha"] = 99; },
         "market.json: market: field \"promoAlpha\": no bundle has id 99"},
        {"market.json", [](json& m) { m.erase("resourceLarge"); },
         "market.json: market: field \"resourceLarge\": missing"},
    };
    for (const Case& k : cases) {
        // Without this, the fault of the previous case would still be in the directory and could
        // be the one reported.
        Reset();
        Edit(k.file, k.change);
        EXPECT_EQ(LoadError(), k.message);
    }
}

TEST_F(BrokenPack, AQuickSlotConsumableOtherThanBoltsWithoutItsBuffIsRefused) {
    const std::pair<int, std::string> cases[] = {
        {301, "items.json: item 301: field \"activateBuff\": missing: a consumable other than bolts needs one"},
        {501, "items.json: item 501: field \"activateBuff\": missing: a consumable other than bolts needs one"},
    };
    // Each item is spoilt alone, so the message proves that this very item is refused.
    for (const auto& [id, message] : cases) {
        Reset();
        Edit("items.json", [id = id](json& items) { WithId(items, id).erase("activateBuff"); });
        EXPECT_EQ(LoadError(), message);
    }

    // Bolts need none, and neither does a bottle that cannot go on a quick slot.
    Reset();
    Edit("items.json", [](json& items) {
        WithId(items, 401).erase("activateBuff");
        json& bottle = WithId(items, 302);
        bottle.erase("activateBuff");
        bottle["typeSlot"] = "None";
    });
    EXPECT_TRUE(ContentLoader::Load(dir.path()).ok());
}

TEST_F(BrokenPack, UnknownFieldAndWrongTypes) {
    // A misspelt field is an error, not something to skip; otherwise the item would load without
    // the value its writer meant to give.
    Edit("items.json", [](json& items) { WithId(items, 101)["addAtack"] = 3; });
    EXPECT_EQ(LoadError(), "items.json: item 101: field \"addAtack\": unknown field");

    Reset();
    Edit("items.json", [](json& items) { WithId(items, 101)["durability"] = "high"; });
    EXPECT_EQ(LoadError(), "items.json: item 101: field \"durability\": expected a whole number");

    Reset();
    Edit("items.json", [](json& items) { WithId(items, 102)["typeSlot"] = "EqHat"; });
    EXPECT_EQ(LoadError(), "items.json: item 102: field \"typeSlot\": \"EqHat\" names no member");

    Reset();
    // EqWeapon is a valid member of the enum, so reading the name succeeds and it is the narrower
    // rule for coins that refuses it.
    Edit("buffs.json", [](json& buffs) { WithId(buffs, 10)["price"][0]["coinType"] = "EqWeapon"; });
    EXPECT_EQ(LoadError(),
              "buffs.json: buff 10: field \"price[0].coinType\": must be BronzeCoin, SilverCoin, GoldCoin or Rubies");

    Reset();
    Edit("units.json", [](json& units) { WithId(units, 10)["health"] = json::array(); });
    EXPECT_EQ(LoadError(), "units.json: unit 10: field \"health\": expected a number");
}

TEST_F(BrokenPack, MissingOrMalformedFile) {
    fs::remove(dir.path() / "recipes.json");
    EXPECT_EQ(LoadError(), "recipes.json: cannot open the file");

    Reset();
    WriteText("achievements.json", "[{\"id\": 1,}]");
    std::string error = LoadError();
    // Only the start is compared, because the rest of the message is the JSON library's own text.
    // Calling rfind with position 0 makes this a test for a prefix.
    EXPECT_EQ(error.rfind("achievements.json: not valid JSON: ", 0), 0u) << error;

    Reset();
    // This is valid JSON of the wrong shape, so it gets past the parser and is refused by the
    // check for a list.
    WriteText("skins.json", "{\"skin\": 1}");
    EXPECT_EQ(LoadError(), "skins.json: expected a list of records");
}

TEST_F(BrokenPack, SomethingOtherThanAFileInPlaceOfOneIsNamed) {
    fs::remove(dir.path() / "items.json");
    fs::create_directory(dir.path() / "items.json");
    EXPECT_EQ(LoadError(), "items.json: cannot open the file: not a regular file (a directory)");

    Reset();
    fs::remove(dir.path() / "quests.json");
    // Opening a FIFO for reading normally waits until something opens it for writing, so the
    // loader has to look at the kind of file before it opens it. The real file is removed first to
    // free the path.
    StrayFifo fifo((dir.path() / "quests.json").string());
    EXPECT_EQ(LoadError(), "quests.json: cannot open the file: not a regular file (a FIFO)");
    EXPECT_FALSE(fifo.Rescued()) << "the load waited on the FIFO";
}

// These numbers do not fit a double, so they already fail while the text is parsed. No id is known
// at that stage, which is why even an item is named by its place: i[0] gives entry 1. An entry of
// skins.json is a bare value, so its message has no field, and roles.json is not a list, so it is
// named as the file.
TEST_F(BrokenPack, ANumberOutOfRangeNamesFileRecordAndField) {
    struct Case {
        std::string file;
        std::function<void(json&)> change;
        std::string number;
        std::string message;
    };
    const Case cases[] = {
        {"items.json", [](json& i) { i[0]["addAttack"] = "@RAW@"; }, "1e400",
         "items.json: entry 1: field \"addAttack\": number overflow parsing '1e400'"},
        {"quests.json", [](json& q) { q[1]["rewards"][1]["count"] = "@RAW@"; }, "-1e400",
         "quests.json: entry 2: field \"rewards[1].count\": number overflow parsing '-1e400'"},
        {"skins.json", [](json& s) { s[2] = "@RAW@"; }, "1e999", "skins.json: entry 3: number overflow parsing '1e999'"},
        {"roles.json", [](json& r) { r["noAdsBuff"] = "@RAW@"; }, "2e308",
         "roles.json: the file: field \"noAdsBuff\": number overflow parsing '2e308'"},
    };
    for (const Case& k : cases) {
        Reset();
        EditRaw(k.file, k.change, k.number);
        EXPECT_EQ(LoadError(), k.message);
    }
}

TEST_F(BrokenPack, NestingDeeperThanSixtyFourLevelsIsRefusedWithFileRecordAndField) {
    // Builds lists nested inside each other, the innermost one empty: three levels give [[[]]].
    auto lists = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    auto repeat = [](const std::string& part, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i) out += part;
        return out;
    };
    auto inObjectives = [](json& q) { q[0]["objectives"] = "@RAW@"; };

    // The list of quests, the quest and 62 lists: 64 levels are read, and the quest reader refuses them.
    EditRaw("quests.json", inObjectives, lists(62));
    // At exactly 64 levels the depth check lets the file through, and the refusal comes from the
    // quest reader, which wants an object and finds a list.
    EXPECT_EQ(LoadError(), "quests.json: quest 100: field \"objectives[0]\": expected an object of fields");

    Reset();
    EditRaw("quests.json", inObjectives, lists(63));
    // The value of objectives is itself at level 3, so 62 further steps of [0] lead to level 65,
    // the first one too deep.
    EXPECT_EQ(LoadError(), "quests.json: entry 1: field \"objectives" + repeat("[0]", 62) +
                               "\": nests deeper than 64 lists and objects");

    Reset();
    // Far deeper input must give the same message, which shows that it is refused at level 65 and
    // that the depth of the rest makes no difference.
    EditRaw("quests.json", inObjectives, lists(100000));
    EXPECT_EQ(LoadError(), "quests.json: entry 1: field \"objectives" + repeat("[0]", 62) +
                               "\": nests deeper than 64 lists and objects");
}

TEST_F(BrokenPack, RepeatedIdsAndFields) {
    // The second buff takes over the id of the first, so the message names buff 1, the id they now
    // share.
    Edit("buffs.json", [](json& buffs) { buffs[1]["id"] = buffs[0]["id"]; });
    EXPECT_EQ(LoadError(), "buffs.json: buff 1: field \"id\": another buff has this id");

    Reset();
    WriteText("hair_colors.json", "[\"a\"]");
    // Written as text because a JSON object in memory holds each key once, so Edit could not
    // produce the repeated field.
    WriteText("roles.json", R"({"noAdsBuff": 30, "buffDuratation": 20, "buffIncreace": 21, "PlayerConfig": 1,
                                "noAdsBuff": 31})");
    EXPECT_EQ(LoadError(), "roles.json: the file: field \"noAdsBuff\": given twice");

    Reset();
    WriteText("recipes.json", R"([{"createItem": 114}, {"createItem": 301, "createTimeAdd": 1, "createTimeAdd": 2}])");
    EXPECT_EQ(LoadError(), "recipes.json: entry 2: field \"createTimeAdd\": given twice");
}

TEST_F(BrokenPack, RulesTheGameReliesOn) {
    // The number of entries is fixed at four, so removing a single one is enough to fail the load.
    Edit("micro_rewards.json", [](json& rewards) { rewards.erase(rewards.begin()); });
    EXPECT_EQ(LoadError(), "micro_rewards.json: expected 4 entries, found 3");

    Reset();
    Edit("items.json", [](json& items) { WithId(items, 201)["stack"] = 0; });
    EXPECT_EQ(LoadError(), "items.json: item 201: field \"stack\": must be at least 1");

    Reset();
    Edit("items.json", [](json& items) { WithId(items, 3)["typeSlot"] = "None"; });
    EXPECT_EQ(LoadError(), "items.json: item 3: field \"typeSlot\": a coin's slot must be BronzeCoin, SilverCoin, "
                           "GoldCoin or Rubies");

    Reset();
    Edit("items.json", [](json& items) {
        // Makes a loop of two items: 301 drops 601, and the second drop of 601 is 301 again. Each
        // id exists, so the lookup of ids finds nothing wrong and only a walk along the drops can
        // tell.
        WithId(items, 301)["dropList"] = json::parse(R"([{"DropConfigItem": 601, "DropChanceItem": 1}])");
        WithId(items, 601)["dropList"][1]["DropConfigItem"] = 301;
    });
    EXPECT_EQ(LoadError(), "items.json: item 301: field \"dropList\": its drops lead back to item 301");

    Reset();
    Edit("roles.json", [](json& roles) { roles.erase("PlayerConfig"); });
    EXPECT_EQ(LoadError(), "roles.json: roles: field \"PlayerConfig\": missing");
}

TEST_F(BrokenPack, DailyRewardDaysOutsideTheMonthAreRefused) {
    struct Case {
        int id;
        std::string message;
    };
    for (const Case& c : {Case{0, "daily_rewards.json: day 0: field \"id\": must be a day from 1 to 30"},
                          Case{31, "daily_rewards.json: day 31: field \"id\": must be a day from 1 to 30"},
                          Case{-4, "daily_rewards.json: day -4: field \"id\": must be a day from 1 to 30"}}) {
        Reset();
        // The last of the 30 records gets the bad id. The cases include 0 and 31, the values right
        // next to the allowed range on both sides.
        Edit("daily_rewards.json", [&](json& days) { days[29]["id"] = c.id; });
        EXPECT_EQ(LoadError(), c.message);
    }
    Reset();
    // Keeps the first record only, so the load must not insist on 30 days even though the default
    // pack has them all.
    Edit("daily_rewards.json", [](json& days) { days.erase(days.begin() + 1, days.end()); });
    EXPECT_TRUE(ContentLoader::Load(dir.path()).ok()) << "a shorter strip is a strip";
}

TEST(ContentLoader, DefaultWorldHasTheTilesLayersAndPlaces) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    const WorldDescription& world = loaded.pack->world;

    struct TileCase {
        const char* name;
        float x;
    };
    // Centres 64 apart and a size of 64 place the three tiles edge to edge along x. The null check
    // is fatal because the lines after it read the tile.
    for (const TileCase& c : {TileCase{"map_06", 0}, TileCase{"map_10", 64}, TileCase{"map_11", 128}}) {
        const WorldTile* tile = world.FindTile(c.name);
        ASSERT_NE(tile, nullptr) << c.name;
        EXPECT_EQ(tile->center.x, c.x);
        EXPECT_EQ(tile->center.z, 0);
        EXPECT_EQ(tile->size, 64);
        EXPECT_EQ(tile->layers.terrain.size(), 1u) << c.name;
        EXPECT_FALSE(tile->layers.road.empty()) << c.name;
    }
    // The middle tile borders both others, and the comparison also fixes the order in which they
    // are listed.
    EXPECT_EQ(world.FindTile("map_10")->neighbors, (std::vector<std::string>{"map_06", "map_11"}));
    // The fuller set of layers is asked of these two tiles only; map_11 needs no more than terrain
    // and road.
    for (const char* name : {"map_06", "map_10"}) {
        const WorldTileLayers& l = world.FindTile(name)->layers;
        for (const auto* layer : {&l.stones, &l.stones2, &l.trees, &l.grass, &l.grass2, &l.grass3, &l.buildings})
            EXPECT_FALSE(layer->empty()) << name;
        // Denser grass settings add more pieces.
        EXPECT_LT(l.grass.size(), l.grass2.size()) << name;
        EXPECT_LT(l.grass2.size(), l.grass3.size()) << name;
    }
    const auto& buildings = world.FindTile("map_06")->layers.buildings;
    // Finds the first building piece that carries a roof trigger, then checks that it is the roof
    // and that it does not block movement as a solid piece would.
    auto roof = std::find_if(buildings.begin(), buildings.end(), [](const WorldPiece& p) { return p.roofTrigger; });
    ASSERT_NE(roof, buildings.end());
    EXPECT_EQ(roof->name, "house_roof");
    EXPECT_FALSE(roof->solid);

    EXPECT_EQ(world.startPoint.x, 20);
    EXPECT_EQ(world.startPoint.z, 4);
    EXPECT_EQ(world.startRotationY, 90);
    // Collects the names of the units that are really placed in the world, so a creature defined
    // in the pack but given no spawn point fails here.
    std::set<std::string> units;
    for (const WorldUnitPlace& place : world.spawnPoints) units.insert(place.unit->nameUnit);
    for (const char* unit : {"Wolf", "Bear", "Boar", "Deer", "Rabbit", "Zombie", "Bandit", "Bandit chief", "Herb bush",
                             "Iron vein", "Chest", "flower_blue", "flower_red"})
        EXPECT_TRUE(units.count(unit)) << unit;
    EXPECT_FALSE(world.rocks.empty());
    // Fatal because the next line reads the first element, which an empty list does not have.
    ASSERT_FALSE(world.resurrectionPoints.empty());
    EXPECT_EQ(world.resurrectionPoints[0].tile, "map_06");
    ASSERT_FALSE(world.npcs.empty());
    EXPECT_EQ(world.npcs[0].name, "Quest giver");
}

TEST_F(BrokenPack, WorldFaultsNameTheirPlace) {
    struct Case {
        std::function<void(json&)> change;
        std::string message;
    };
    // The record part of the message depends on where the fault lies: a tile by its name, the
    // start point, or the world for the lists beside the tiles. In the second case the tile is
    // named map_06 because it already carries the copied name. Limits are shown by values just
    // past them or well outside: a side of 0, a colour of 2 where 1 is the most, and a spawn point
    // at x = 500, far beyond the last tile centre at 128.
    const Case cases[] = {
        {[](json& w) { w["tiles"][1]["neighbors"] = json::array({"map_99"}); },
         "world.json: tile map_10: field \"neighbors\": \"map_99\" names no other tile"},
        {[](json& w) { w["tiles"][1]["name"] = "map_06"; },
         "world.json: tile map_06: field \"name\": another tile has this name"},
        {[](json& w) { w["tiles"][0]["trees"][2]["size"] = json::array({1, 0, 1}); },
         "world.json: tile map_06: field \"trees[2].size\": every side must be above 0"},
        {[](json& w) { w["tiles"][0]["stones"][0]["position"] = json::array({1, 2}); },
         "world.json: tile map_06: field \"stones[0].position\": expected a list of three numbers"},
        {[](json& w) { w["tiles"][0]["grass"][0]["shape"] = "Cone"; },
         "world.json: tile map_06: field \"grass[0].shape\": \"Cone\" names no member"},
        {[](json& w) { w["tiles"][0]["road"][0]["color"] = json::array({0.5, 2, 0.5}); },
         "world.json: tile map_06: field \"road[0].color\": each of red, green and blue must be from 0 to 1"},
        {[](json& w) { w["tiles"][0]["buildings"][5]["roofTrigger"]["size"] = "big"; },
         "world.json: tile map_06: field \"buildings[5].roofTrigger.size\": expected a list of three numbers"},
        {[](json& w) { w["tiles"][0]["trees"][0]["roofTrigger"] = json::object(); },
         "world.json: tile map_06: field \"trees[0].roofTrigger\": unknown field"},
        {[](json& w) { w["spawnPoints"][3]["unit"] = 999; },
         "world.json: world: field \"spawnPoints[3].unit\": no unit has id 999"},
        {[](json& w) { w["spawnPoints"][1]["name"] = "wolf_1"; },
         "world.json: world: field \"spawnPoints[1].name\": another spawn point has this name"},
        {[](json& w) { w["spawnPoints"][0]["position"] = json::array({500, 0, 0}); },
         "world.json: world: field \"spawnPoints[0].position\": lies on no tile"},
        {[](json& w) { w["resurrectionPoints"][1]["tile"] = "map_12"; },
         "world.json: world: field \"resurrectionPoints[1].tile\": \"map_12\" names no tile"},
        {[](json& w) { w["startPoint"]["rotation"] = 90; },
         "world.json: start point: field \"rotation\": unknown field"},
        {[](json& w) { w.erase("startPoint"); }, "world.json: world: field \"startPoint\": missing"},
        {[](json& w) { w["tiles"] = json::array(); },
         "world.json: world: field \"tiles\": expected a list of at least one tile"},
    };
    for (const Case& c : cases) {
        // Adds the expected message to any failure inside the loop, including one raised in
        // LoadError, which does not know the case.
        SCOPED_TRACE(c.message);
        Reset();
        Edit("world.json", c.change);
        EXPECT_EQ(LoadError(), c.message);
    }
}
