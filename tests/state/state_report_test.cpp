/*
 * Runs the user data report against a prepared account and character, and compares its two
 * outputs: the message recorded in link->sent and the local_data_ entries in the preferences. Each
 * test starts from the same fixture, changes a condition such as guest mode or a missing text
 * where it needs to, sends, and then reads the results. Password and token are followed
 * separately, since they belong in the credentials store and not in the preferences file. The last
 * test covers the manager's own report, whose message has a different shape.
 */
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/ItemData.h"
#include "world/player/LocalPlayerMovement.h"

using engine::Prefs;

namespace {

// Compared as an ordered list, so a key that is added, dropped, moved or respelt in the report
// fails the test.
const std::vector<std::string> kReportKeys = {
    "login", "password", "token", "name", "location", "status", "skin", "hair", "beard", "hairColor", "posx",
    "posy", "posz", "rotx", "roty", "rotz", "purchase", "rubies", "gold", "silver", "bronze", "buyedVault",
    "buffsActive", "questsActive", "questsCompleted", "currentHealth", "inventoryMain", "inventoryMail",
    "inventoryVault", "inventoryResource", "inventoryEquip", "inventoryConsumable", "progress", "achivementDone",
    "dailyRewardDone", "workers", "server_data_last_date_year", "server_data_last_date_month",
    "server_data_last_date_day", "server_data_last_date_hour", "server_data_last_date_minute",
    "server_data_last_date_second", "next_reward_year", "next_reward_month", "next_reward_day", "next_reward_hour",
    "next_reward_minute", "next_reward_second"};

// A file that cannot be opened reads as empty, which lets the caller name a -wal file that may no
// longer exist.
std::string ReadFile(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    std::string bytes;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

}  // namespace

// A signed-in account with its character in the world: the player proxy at local (1.5, 0, -2) under
// a parent at (100, 0, 50), so its world position differs from what the controller last copied.
class StateReport : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        character = MakeTravelledCharacter();
        character->currentHp = 57.5f;
        data().account->Authorization("walker@mail.ru", "Pa55-word-7f3e", "tok-4d1c-9ab0");
        data().account->AddCharacter(character);
        data().selectedCharacter = character;
        data().server_connected = true;
        player().character = character;
        player().status = "takeloot";
        engine::Transform* ghost = player().ghost->transform();
        // The world position becomes 100 + 1.5 = 101.5 and 50 - 2 = 48, the numbers expected in
        // rotx and rotz.
        ghost->parent()->SetPosition({100, 0, 50});
        ghost->SetLocalPosition({1.5f, 0, -2});
        // These differ from both the local and the world position, so posx, posy and posz show
        // which source they were taken from.
        player().ghostSync = {1.25f, 0.5f, -3};
    }

    LocalPlayerMovement& player() const { return *LocalPlayerMovement::instance; }
    // Needs at least one sent message, and the reference ends with that entry when link->sent is
    // cleared.
    const nlohmann::ordered_json& LastReport() const { return link->sent.back().message; }

    std::shared_ptr<CustomComponents::Character> character;
};

TEST_F(StateReport, HoldsTheFortyEightKeysInOrderAllTexts) {
    player().SendUserData();
    ASSERT_EQ(link->sent.size(), 1u);
    EXPECT_EQ(link->sent[0].event, "setUserData");
    const nlohmann::ordered_json& report = LastReport();
    // ordered_json iterates in insertion order, so the collected keys show the order in which the
    // report was built.
    std::vector<std::string> keys;
    for (auto it = report.begin(); it != report.end(); ++it) {
        keys.push_back(it.key());
        EXPECT_TRUE(it.value().is_string()) << it.key();
    }
    EXPECT_EQ(keys, kReportKeys);

    EXPECT_EQ(report["login"], "walker@mail.ru");
    EXPECT_EQ(report["name"], "Traveller");
    EXPECT_EQ(report["location"], "map_03");
    EXPECT_EQ(report["status"], "takeloot");
    EXPECT_EQ(report["hair"], "2");
    EXPECT_EQ(report["hairColor"], "3");
    EXPECT_EQ(report["posx"], "1.25");
    EXPECT_EQ(report["posy"], "0.5");
    EXPECT_EQ(report["posz"], "-3");
    // The rot fields carry the ghost's world position, not angles.
    EXPECT_EQ(report["rotx"], "101.5");
    EXPECT_EQ(report["roty"], "0");
    EXPECT_EQ(report["rotz"], "48");
    EXPECT_EQ(report["rubies"], "40");
    EXPECT_EQ(report["buyedVault"], "4");
    EXPECT_EQ(report["currentHealth"], "57.5");
    // Taken from the character's own writer, so this checks which list goes under the key and not
    // the text form itself.
    EXPECT_EQ(report["inventoryMain"], character->GetReadyInventoryMainFromSend());
    EXPECT_EQ(report["workers"], "");
    EXPECT_EQ(report["server_data_last_date_year"], "2026");
    EXPECT_EQ(report["server_data_last_date_month"], "3");
    EXPECT_EQ(report["server_data_last_date_second"], "26");
    EXPECT_EQ(report["next_reward_day"], "15");
}

TEST_F(StateReport, AbsentTextsAreSentEmpty) {
    data().account->Authorization("offline", "pw", std::nullopt);
    character->skin.reset();
    player().status.reset();
    player().SendUserData();
    // The keys must still be there with an empty text, since operator[] on a const json object
    // does not add a missing one.
    EXPECT_EQ(LastReport()["token"], "");
    EXPECT_EQ(LastReport()["skin"], "");
    EXPECT_EQ(LastReport()["status"], "");
}

TEST_F(StateReport, SentOnlyWhenConnectedAndNotAGuestWhileTheLocalSaveIsAlwaysWritten) {
    struct Case {
        bool connected, guest, sent;
    };
    // The clock is not set back between cases, so the expected second climbs with it: 27 in the
    // first case, 30 in the fourth.
    int second = 0;
    for (const Case& c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false},
                          Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "connected " << c.connected << " guest " << c.guest);
        link->sent.clear();
        // Clearing the store means that a name found after the send was written by this case and
        // not by an earlier one.
        Prefs::DeleteAll();
        data().server_connected = c.connected;
        data().flagGuestEntrace = c.guest;
        clock->Advance(1);
        ++second;
        player().SendUserData();
        EXPECT_EQ(link->sent.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(Prefs::GetString("local_data_name"), "Traveller");
        EXPECT_EQ(Prefs::GetInt("local_data_last_date_second"), 26 + second);
    }
}

TEST_F(StateReport, LocalSaveHoldsTheReportValuesWithTheirTypes) {
    player().SendUserData();
    const nlohmann::ordered_json& report = LastReport();
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"local_data_login", "login"},
        {"local_data_location", "location"},
        {"local_data_status", "status"},
        {"local_data_skin", "skin"},
        {"local_data_posx", "posx"},
        {"local_data_rotx", "rotx"},
        {"local_data_rotz", "rotz"},
        {"local_data_purchase", "purchase"},
        {"local_data_buffsActive", "buffsActive"},
        {"local_data_questsCompleted", "questsCompleted"},
        {"local_data_currentHealth", "currentHealth"},
        {"local_data_inventoryMail", "inventoryMail"},
        {"local_data_inventoryConsumable", "inventoryConsumable"},
        {"local_data_progress", "progress"},
        {"local_data_workers", "workers"},
        {"local_data_dailyRewardDone", "dailyRewardDone"},
    };
    for (const auto& [key, reportKey] : texts) EXPECT_EQ(Prefs::GetString(key), report[reportKey]) << key;
    // Literal values as well, because the comparison above would also accept two equal but wrong
    // texts.
    EXPECT_EQ(Prefs::GetString("local_data_currentHealth"), "57.5");
    EXPECT_EQ(Prefs::GetString("local_data_rotx"), "101.5");

    std::map<std::string, engine::PrefKind> kinds;
    for (const engine::PrefEntry& e : Prefs::Store().List()) kinds[e.key] = e.Kind();
    // The report sends these values as text, while the local save keeps them as integers.
    for (const char* key : {"local_data_hair", "local_data_beard", "local_data_hair_color", "local_data_buyedVault",
                            "local_data_rubies", "local_data_gold", "local_data_silver", "local_data_bronze",
                            "local_data_last_date_year", "local_data_last_date_second"})
        EXPECT_EQ(kinds[key], engine::PrefKind::Int) << key;
    EXPECT_EQ(Prefs::GetInt("local_data_hair_color"), 3);
    EXPECT_EQ(Prefs::GetInt("local_data_gold"), 7);
    EXPECT_EQ(kinds["local_data_posx"], engine::PrefKind::Text);
    // count leaves the map alone, where operator[] would insert the key.
    EXPECT_EQ(kinds.count("next_reward_year"), 0u) << "the daily-reward clock is not part of the local save";
}

TEST_F(StateReport, PasswordAndTokenStayOutOfThePreferencesFile) {
    player().SendUserData();
    player().SendUserData();
    EXPECT_FALSE(Prefs::HasKey("local_data_password"));
    EXPECT_FALSE(Prefs::HasKey("local_data_token"));
    EXPECT_EQ(engine::Credentials::Get("local_data_password"), "Pa55-word-7f3e");
    EXPECT_EQ(engine::Credentials::Get("local_data_token"), "tok-4d1c-9ab0");

    // Closing first lets SQLite finish with its files; recent writes can sit in the -wal file, so
    // both are searched.
    Prefs::Close();
    for (const char* file : {"prefs.sqlite", "prefs.sqlite-wal"}) {
        const std::string bytes = ReadFile(dir / file);
        EXPECT_EQ(bytes.find("Pa55-word-7f3e"), std::string::npos) << file;
        EXPECT_EQ(bytes.find("tok-4d1c-9ab0"), std::string::npos) << file;
    }
    // Finding the login shows that the bytes were really read and hold plain text, which gives the
    // searches above their meaning.
    const std::string stored = ReadFile(dir / "prefs.sqlite") + ReadFile(dir / "prefs.sqlite-wal");
    EXPECT_NE(stored.find("walker@mail.ru"), std::string::npos) << "the local save is in the file";
}

TEST_F(StateReport, MailEntryWithoutDefinitionIsLeftOutAndPruned) {
    const size_t before = character->inventoryMail->size();
    auto taken = std::make_shared<Item>();
    taken->count = 5;
    // Inserting at the second place needs a fixture mailbox that already holds an entry.
    character->inventoryMail->insert(character->inventoryMail->begin() + 1, taken);
    // Built before the send, which prunes the list, and on a second character, so that running the
    // writer here leaves the original alone.
    const std::string expected = [&] {
        CustomComponents::Character copy("copy");
        for (const auto& entry : *character->inventoryMail)
            if (entry->config) copy.inventoryMail->push_back(entry);
        return copy.GetReadyInventoryMailFromSend();
    }();

    player().SendUserData();
    EXPECT_EQ(LastReport()["inventoryMail"], expected);
    EXPECT_EQ(Prefs::GetString("local_data_inventoryMail"), expected);
    EXPECT_EQ(character->inventoryMail->size(), before);
    for (const auto& entry : *character->inventoryMail) EXPECT_TRUE(entry->config);
}

TEST_F(StateReport, WithoutACharacterInTheWorldNothingIsReportedOrSaved) {
    // selectedCharacter stays set, so it is the player's own character that decides.
    player().character.reset();
    player().SendUserData();
    EXPECT_TRUE(link->sent.empty());
    EXPECT_FALSE(Prefs::HasKey("local_data_name"));
}

TEST_F(StateReport, ManagersOwnReportCarriesTheTransform) {
    // Positions come from currentPosition here: 1.5 and -2, not the 1.25 and -3 of ghostSync.
    character->currentPosition = {1.5f, 0, -2};
    data().SendUserData();
    ASSERT_EQ(link->sent.size(), 1u);
    const nlohmann::ordered_json& message = LastReport();
    EXPECT_EQ(message["login"], "walker@mail.ru");
    EXPECT_EQ(message["token"], "tok-4d1c-9ab0");
    EXPECT_EQ(message["transform"]["posx"], "1.5");
    EXPECT_EQ(message["transform"]["posz"], "-2");
}
