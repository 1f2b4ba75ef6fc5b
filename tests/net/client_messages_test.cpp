/*
 * Checks the JSON that the client builds for the server, without any connection. One test goes
 * through a table of message forms and compares their key lists, in order, and the type of their
 * values; the other picks single values and traces them back to the account, character, vectors or
 * snapshot they were built from. Both work on plain objects made in the test, so a change to a
 * key, its place or its number format shows up here first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LinkRecorder.h"
#include "engine/math/Quaternion.h"
#include "net/ClientMessages.h"

using CustomComponents::Account;
using CustomComponents::Character;
using Keys = std::vector<std::string>;

namespace {

// Guest registration and re-join both carry this run of keys, each with its own keys before and
// after it. The order counts, since the lists are compared as sequences.
const Keys kSnapshotLists = {"buffsActive",  "questsActive",        "questsCompleted", "currentHealth",
                             "inventoryMain", "inventoryResource",  "inventoryEquip",  "inventoryConsumable",
                             "workers",       "progress",           "achivementDone"};

// Joins the parts in the order given and keeps duplicates, so a key listed twice by mistake would
// make the comparison fail.
Keys Concat(std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Iterating a JSON object visits its values, so a number, a boolean or a null in a field fails the
// check. An empty object passes, which is why the key list is compared as well.
bool AllTexts(const nlohmann::ordered_json& message) {
    for (const auto& value : message) if (!value.is_string()) return false;
    return true;
}

}  // namespace

TEST(ClientMessages, EveryFormCarriesItsKeysInOrderAsTexts) {
    Account account;
    // The account has no token, yet "new character" and "world entry" must still list the token
    // key, and with a text value: leaving it out fails the key check, sending null fails the text
    // check.
    account.Authorization("walker", "pw", std::nullopt);
    Character played("Walker", "skin_01");
    played.location = "map_03";
    Character selected("Walker", "skin_01");
    selected.hair = 2;
    selected.currentPosition = {1, 2, 3};
    // The snapshot points at both characters instead of holding copies, so they have to outlive
    // the messages built from it.
    ClientMessages::PlayerSnapshot snapshot{&played, &selected, "base_move", {1.5f, 0, -2}, {7, 8, 9}};
    const engine::DateTime now = *engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26);

    struct Case {
        const char* form;
        nlohmann::ordered_json message;
        Keys keys;
    };
    // Similar forms differ in small ways that the table pins down: guest registration has no hair,
    // beard or hairColor and ends with six date fields, while re-join has those three and ends
    // with dailyRewardDone.
    const Case cases[] = {
        {"clientData", ClientMessages::ClientData("1.0.0"), {"client_version"}},
        {"hello", ClientMessages::Hello(), {"msg"}},
        {"sign-in", ClientMessages::Authorization("a", "b", "127.0.10.1", "3000"), {"login", "password", "ip", "port"}},
        {"sign-in over the warning", ClientMessages::AuthorizationWarning("a", "b"), {"login", "password"}},
        {"automatic sign-in", ClientMessages::AutoAuthorization(account), {"login", "password", "connection"}},
        {"registration", ClientMessages::Registration("a", "b"), {"login", "password"}},
        {"guest registration", ClientMessages::GuestRegistration("a", "b", snapshot, now),
         Concat({{"login", "password", "name", "location", "status", "skin", "posx", "posy", "posz", "rotx", "roty",
                  "rotz"},
                 kSnapshotLists,
                 {"server_data_last_date_year", "server_data_last_date_month", "server_data_last_date_day",
                  "server_data_last_date_hour", "server_data_last_date_minute", "server_data_last_date_second"}})},
        {"new character", ClientMessages::CreateCharacter(account, selected, {}, engine::Quaternion::identity()),
         {"login", "password", "token", "name", "location", "skin", "hair", "beard", "hairColor", "posx", "posy",
          "posz", "rotx", "roty", "rotz"}},
        {"world entry", ClientMessages::JoinClusterEntry(account, selected, selected),
         {"login", "password", "token", "name", "location", "skin", "hair", "beard", "hairColor", "posx", "posy",
          "posz", "rotx", "roty", "rotz"}},
        {"re-join", ClientMessages::JoinClusterRejoin("a", "b", snapshot),
         Concat({{"login", "password", "name", "location", "status", "skin", "hair", "beard", "hairColor", "posx",
                  "posy", "posz", "rotx", "roty", "rotz"},
                 kSnapshotLists,
                 {"dailyRewardDone"}})},
        {"chat line", ClientMessages::ChatMessage("Walker", "hi"), {"name", "msg"}},
    };
    for (const Case& c : cases) {
        // The messages are ordered_json, which keeps insertion order, so this also catches keys
        // that are all there but were added in another sequence.
        EXPECT_EQ(LinkRecorder::Keys(c.message), c.keys) << c.form;
        EXPECT_TRUE(AllTexts(c.message)) << c.form;
    }
}

TEST(ClientMessages, ValuesFollowTheirForms) {
    Account account;
    account.Authorization("walker", "pw", "tok");
    Character c("Walker", "skin_01");
    c.location = "map_03";
    c.hair = 2;
    c.beard = 1;
    c.hairColor = 3;
    c.currentPosition = {1.5f, 0, -2.25f};

    EXPECT_EQ(ClientMessages::Hello()["msg"], "Я переключился");
    EXPECT_EQ(ClientMessages::AutoAuthorization(account)["connection"], "auto");

    // A new character starts at "map_10" at the start point; the quaternion's w is not sent.
    const auto created =
        ClientMessages::CreateCharacter(account, c, {4, 5, 6}, engine::Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(created["token"], "tok");
    EXPECT_EQ(created["location"], "map_10");
    EXPECT_EQ(created["hairColor"], "3");
    // The position comes from the start point argument {4, 5, 6}, not from the character, whose
    // own x is 1.5.
    EXPECT_EQ(created["posx"], "4");
    // A turn of 90 degrees about y gives a quaternion y of sin(45°), sent with seven decimals.
    EXPECT_EQ(created["roty"], "0.7071068");
    EXPECT_FALSE(created.contains("rotw"));

    // World entry sends the saved position and the quaternion of the saved Euler angles.
    const auto entry = ClientMessages::JoinClusterEntry(account, c, c);
    EXPECT_EQ(entry["location"], "map_03");
    EXPECT_EQ(entry["posx"], "1.5");
    EXPECT_EQ(entry["posz"], "-2.25");
    EXPECT_EQ(entry["rotx"], "0");

    // The snapshot forms send the proxy's synchronised position and, as "rot", its world position.
    Character selected = c;
    // The copy is changed after it was taken from c, so 55.5 can reach the message only through
    // the snapshot's second character.
    selected.currentHp = 55.5f;
    ClientMessages::PlayerSnapshot snapshot{&c, &selected, "takeloot", {1, 2, 3}, {7, 8, 9}};
    const auto rejoin = ClientMessages::JoinClusterRejoin("g1", "p1", snapshot);
    EXPECT_EQ(rejoin["status"], "takeloot");
    EXPECT_EQ(rejoin["posy"], "2");
    EXPECT_EQ(rejoin["rotz"], "9");
    EXPECT_EQ(rejoin["currentHealth"], "55.5");

    // Absent texts go out empty.
    Account empty;
    EXPECT_EQ(ClientMessages::CreateCharacter(empty, Character("x"), {}, {})["token"], "");
}
