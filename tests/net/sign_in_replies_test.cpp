/*
 * Checks what sign-in replies do to the account, the stored credentials, the connection and the
 * visible screens. A test seeds Prefs and Credentials where it needs them, starts the scene, fills
 * in the chosen server and the typed inputs, delivers a reply, then reads data(), canvas() and
 * link. The link records connection switches and sent messages, so a test can tell where the
 * client would connect and what it would upload. Seeding comes before the start, and typing before
 * the reply, because handling the reply uses what is stored and typed at that moment.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/Worker.h"

using engine::Credentials;
using engine::Prefs;
using Json = nlohmann::ordered_json;

namespace {

// A local save of "Hero" for "walker", saved at 2026-03-14 15:00:00 UTC.
void SeedLocalSave(const std::string& login = "walker") {
    // The login marks whose save this is. A test passes another one to make a save that must not
    // be used for "walker".
    Prefs::SetString("local_data_login", login);
    Prefs::SetString("local_data_name", "Hero");
    Prefs::SetString("local_data_skin", "skin_03");
    // Unlike the 40 rubies of a server record, so the amount tells which side was taken.
    Prefs::SetInt("local_data_rubies", 555);
    // The moment is stored as six separate integers. Values and keys are paired by index, so both
    // arrays must keep the same order.
    const int moment[6] = {2026, 3, 14, 15, 0, 0};
    const char* keys[6] = {"local_data_last_date_year",   "local_data_last_date_month",
                           "local_data_last_date_day",    "local_data_last_date_hour",
                           "local_data_last_date_minute", "local_data_last_date_second"};
    for (int i = 0; i < 6; ++i) Prefs::SetInt(keys[i], moment[i]);
}

// The login goes to Prefs and the password to Credentials. A failed ASSERT_TRUE returns from this
// helper only; the calling test carries on.
void SeedStoredSignIn(const std::string& login, const std::string& password) {
    Prefs::SetString("login", login);
    ASSERT_TRUE(Credentials::Set("password", password));
}

// Leaving out the last argument gives an empty character array, the case the tests named
// "WithoutCharacters" are about.
Json Reply(const std::string& login, const std::string& password, Json characters = Json::array()) {
    return Json{{"login", login}, {"password", password}, {"token", "tok-1"}, {"characters", std::move(characters)}};
}

}  // namespace

class SignInReplies : public GameSceneTest {
protected:
    void StartAndChooseServer() {
        Start();
        // Set directly, with no server list involved. kGameServer spells out the same address and
        // port, so they have to be changed together.
        data().currentServer->ip = "127.0.10.9";
        data().currentServer->port = "4000";
    }
    void Type(const std::string& login, const std::string& password) {
        // Checked first because the two lines below dereference both inputs.
        ASSERT_TRUE(canvas().menuInputLogin && canvas().menuInputPassword);
        canvas().menuInputLogin->SetText(login);
        canvas().menuInputPassword->SetText(password);
    }
    // Keeps the account's own order, so comparing the result also checks the order of the
    // characters. An account must be set.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& c : *data().account->GetAllCharacters()) names.push_back(c->name);
        return names;
    }
    static constexpr const char* kGameServer = "ws://127.0.10.9:4000/socket.io/?EIO=4&transport=websocket";
};

TEST_F(SignInReplies, ASignInWithCharactersBuildsTheAccountSwitchesAndOpensTheAccountScreen) {
    StartAndChooseServer();
    Type("walker", "secret1");
    Json records = Json::array({CharacterRecordJson("Alpha"), CharacterRecordJson("Beta")});
    ASSERT_TRUE(Deliver("authorization", Reply("walker", "secret1", records)));

    EXPECT_TRUE(data().flagAuthorization);
    // Comparing the whole vector checks the address and also that there was exactly one switch.
    EXPECT_EQ(link->switches, std::vector<std::string>{kGameServer});
    EXPECT_EQ(data().account->login, "walker");
    EXPECT_EQ(data().account->token, "tok-1");
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "Beta"}));
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));

    const auto& alpha = *data().account->GetAllCharacters()->front();
    EXPECT_EQ(alpha.skin, "skin_02");
    EXPECT_EQ(alpha.equipSword, "2006");
    EXPECT_EQ(alpha.buyedVault, 2);
    EXPECT_EQ(alpha.hair, 3);
    EXPECT_EQ(alpha.coinSilver, 99);
    EXPECT_EQ(alpha.achivementDone, (std::vector<int>{1, 2}));
    EXPECT_EQ(alpha.completedQuests, std::vector<std::string>{"100"});
    EXPECT_EQ(alpha.lastDailyRewardDay, 15);
    EXPECT_EQ(alpha.location, "map_03");
    EXPECT_FLOAT_EQ(alpha.currentHp, 60) << "the health is added to the construction health";
    EXPECT_FLOAT_EQ(alpha.currentPosition.x, 10.5f);
    EXPECT_FLOAT_EQ(alpha.currentRotation.y, 90);

    // The typed pair is stored now that the server has answered.
    EXPECT_EQ(Prefs::GetString("login"), "walker");
    EXPECT_EQ(Credentials::Get("password"), "secret1");
}

TEST_F(SignInReplies, ARecordKeepsTheDefaultsOfWhatItLeavesOut) {
    StartAndChooseServer();
    // Only three fields are given, so the values checked below are what a character has when the
    // record is silent.
    Json record = {{"name", "Bare"}, {"skin", "skin_01"}, {"achivementDone", ""}};
    ASSERT_TRUE(Deliver("authorization", Reply("walker", "secret1", Json::array({record}))));
    const auto& bare = *data().account->GetAllCharacters()->front();
    EXPECT_TRUE(bare.achivementDone.empty());
    EXPECT_EQ(bare.lastDailyRewardYear, 0) << "no clock in the record";
    EXPECT_EQ(bare.location, "");
    // An item slot the record does not mention has no value at all, which is different from a slot
    // holding an empty text.
    EXPECT_FALSE(bare.equipSword.has_value());
    EXPECT_FLOAT_EQ(bare.currentHp, 100);
}

TEST_F(SignInReplies, TheLocalSaveWinsOnlyWhenItIsStrictlyLaterAndItsOwn) {
    // The local save is of 15:00:00.
    struct Case {
        const char* what;
        const char* name;
        const char* localLogin;
        const char* hour;
        const char* minute;
        const char* second;
        bool local;
    };
    // The save is of 15:00:00. A record of the same second wins the tie, one of 14:59:59 loses by
    // a second, and one of 15:01:00 wins. The last two rows reuse the losing 14:59:59, so only the
    // other name or the other login can keep the save from being taken.
    const Case cases[] = {
        {"saved in the same second", "Hero", "walker", "15", "0", "0", false},
        {"the local save one second later", "Hero", "walker", "14", "59", "59", true},
        {"the record a minute later", "Hero", "walker", "15", "1", "0", false},
        {"another name", "Other", "walker", "14", "59", "59", false},
        {"the local save of another login", "Hero", "someone", "14", "59", "59", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the scene starts and again for each row, so the login left by the
        // previous row is replaced.
        SeedLocalSave(c.localLogin);
        StartAndChooseServer();
        Json record = CharacterRecordJson(c.name);
        // Only the time of day is replaced. The comparison turns on it only while
        // CharacterRecordJson carries the same date as the local save.
        record["server_data_last_date_hour"] = c.hour;
        record["server_data_last_date_minute"] = c.minute;
        record["server_data_last_date_second"] = c.second;
        ASSERT_TRUE(Deliver("authorization", Reply("walker", "secret1", Json::array({record}))));
        ASSERT_EQ(data().account->GetAllCharacters()->size(), 1u);
        // 555 is the rubies of the local save and 40 those of the server record, so this shows
        // which one the account received.
        EXPECT_EQ(data().account->GetAllCharacters()->front()->coinRubies, c.local ? 555 : 40);
    }
}

TEST_F(SignInReplies, WithoutCharactersAndOtherCredentialsANewAccountTakesTheTypedPair) {
    // Three different pairs are in play: stored, typed and replied. Each check below can therefore
    // tell which of them a value came from. The stored login also differs from the others, so no
    // kept local account applies.
    SeedStoredSignIn("earlier", "oldpass");
    StartAndChooseServer();
    Type("walker", "typedpw");
    ASSERT_TRUE(Deliver("authorization", Reply("walker-from-server", "server-pw")));

    EXPECT_EQ(link->switches, std::vector<std::string>{kGameServer});
    EXPECT_EQ(data().account->login, "walker-from-server");
    EXPECT_TRUE(data().account->GetAllCharacters()->empty());
    EXPECT_EQ(Prefs::GetString("login"), "walker") << "the typed inputs, not the reply's values";
    EXPECT_EQ(Credentials::Get("password"), "typedpw");
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}

TEST_F(SignInReplies, WithoutCharactersTheKeptLocalAccountSignsInAndUploadsItsCharacter) {
    SeedStoredSignIn("walker", "secret1");
    SeedLocalSave();
    StartAndChooseServer();
    data().LocalAuthorization();  // the offline account with the local character
    ASSERT_EQ(Names(), std::vector<std::string>{"Hero"});
    // Holds on to the account object so the check below can compare identity: an equal but newly
    // built account would fail it.
    const auto kept = data().account;
    // Needed for the upload; the next test shows that nothing is sent without a connection.
    data().server_connected = true;
    // The upload takes the character's position from the start point, so x = 3 is sent as the text
    // "3".
    data().startPoint->transform()->SetPosition({3, 0, 4});
    Type("walker", "secret1");

    ASSERT_TRUE(Deliver("authorization", Reply("walker", "secret1")));

    EXPECT_EQ(data().account, kept) << "the local account stays";
    EXPECT_EQ(data().account->token, "tok-1") << "and carries the reply's credentials";
    // Null if no such message was sent, so it is asserted before being dereferenced.
    const Json* upload = link->Last("createCharacter");
    ASSERT_NE(upload, nullptr);
    EXPECT_EQ((*upload)["login"], "walker");
    EXPECT_EQ((*upload)["token"], "tok-1");
    EXPECT_EQ((*upload)["name"], "Hero");
    EXPECT_EQ((*upload)["location"], "map_10");
    EXPECT_EQ((*upload)["posx"], "3");
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}

TEST_F(SignInReplies, WithoutCharactersNothingIsUploadedForAGuestOrWithoutAConnection) {
    SeedStoredSignIn("walker", "secret1");
    SeedLocalSave();
    StartAndChooseServer();
    data().LocalAuthorization();
    // Each round blocks the upload for one reason. The first is not a guest but has no connection;
    // the second is connected but is a guest. The count covers both rounds, so it must still be 0
    // at the end.
    for (bool guest : {false, true}) {
        data().server_connected = guest;  // connected only as a guest
        data().flagGuestEntrace = guest;
        ASSERT_TRUE(Deliver("authorization", Reply("walker", "secret1")));
        EXPECT_EQ(link->Count("createCharacter"), 0u);
    }
}

TEST_F(SignInReplies, ARefusalIsShownAndClosesTheWaitingScreen) {
    Start();
    // Opened first so that closing it can be seen.
    canvas().moduleWaiting->SetActive(true);
    ASSERT_TRUE(Deliver("messageError", Json{{"msg", "This login is taken"}}));
    EXPECT_TRUE(Shown(canvas().moduleMessage));
    EXPECT_EQ(canvas().moduleMessageText->text, "This login is taken");
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
}

TEST_F(SignInReplies, ACodeAcceptsOnlyAPendingGuestRegistration) {
    Start();
    data().sendLogin = "newguest1";
    data().sendPassword = "guestpw";
    data().flagGuestEntrace = true;

    // No registration has been sent yet, so the code counts for nothing: the text is shown, the
    // guest flag stays and no login is stored.
    ASSERT_TRUE(Deliver("messageError", Json{{"code", "1"}, {"msg", "unexpected"}}));
    EXPECT_EQ(canvas().moduleMessageText->text, "unexpected") << "nothing pending: a plain message";
    EXPECT_TRUE(data().flagGuestEntrace);
    EXPECT_EQ(Prefs::GetString("login"), "");

    // Sending the registration is what makes it pending. The same code that was ignored above is
    // accepted once this message has gone out.
    network().EmitGuestRegistration(Json{{"login", "newguest1"}, {"password", "guestpw"}});
    ASSERT_EQ(link->Count("registration"), 1u);
    canvas().moduleGuestRegistration->SetActive(true);
    canvas().iconGuestRegistration->SetActive(true);
    ASSERT_TRUE(Deliver("messageError", Json{{"code", "1"}}));
    EXPECT_EQ(Prefs::GetString("login"), "newguest1");
    // The new login and password are written to the sign-in keys and to the local save's keys, so
    // the save belongs to the registered login from now on.
    EXPECT_EQ(Prefs::GetString("local_data_login"), "newguest1");
    EXPECT_EQ(Credentials::Get("password"), "guestpw");
    EXPECT_EQ(Credentials::Get("local_data_password"), "guestpw");
    EXPECT_EQ(data().account->login, "newguest1");
    EXPECT_FALSE(data().flagGuestEntrace);
    EXPECT_TRUE(data().flagAuthorization);
    EXPECT_FALSE(Shown(canvas().moduleGuestRegistration));
    EXPECT_FALSE(Shown(canvas().iconGuestRegistration));
    // Left set on purpose of the flow: the next automatic reply is followed only while this flag
    // is on, as the following test shows.
    EXPECT_TRUE(network().autoAuthorizationPending);
}

TEST_F(SignInReplies, AnAutomaticReplyIsFollowedOnlyWhileARe_SignInIsOutstanding) {
    Start();
    ASSERT_TRUE(Deliver("authorization", Json{{"auto", "1"}, {"ip", "127.0.10.5"}, {"port", "4001"}}));
    EXPECT_TRUE(link->switches.empty());
    EXPECT_EQ(link->Count("hello"), 0u);
    EXPECT_FALSE(data().flagAuthorization) << "not taken as a sign-in either";

    // Set by hand in place of a real re-sign-in. The reply that follows is identical to the
    // ignored one, so this flag alone makes the difference.
    network().autoAuthorizationPending = true;
    canvas().moduleWaiting->SetActive(true);
    ASSERT_TRUE(Deliver("authorization", Json{{"auto", "1"}, {"ip", "127.0.10.5"}, {"port", "4001"}}));
    // The address comes from the reply itself and not from the chosen server.
    EXPECT_EQ(link->switches,
              std::vector<std::string>{"ws://127.0.10.5:4001/socket.io/?EIO=4&transport=websocket"});
    EXPECT_EQ(*link->Last("hello"), (Json{{"msg", "Я переключился"}}));
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
    // One outstanding sign-in covers one reply; with the flag cleared, a second automatic reply
    // would be ignored again.
    EXPECT_FALSE(network().autoAuthorizationPending);
    EXPECT_EQ(data().currentServer->ip, "") << "the chosen server is not changed";
}

TEST_F(SignInReplies, ANewCharacterListKeepsWhatTheAccountKnewOfItsCharacters) {
    Start();
    auto account = std::make_shared<CustomComponents::Account>();
    // The login must equal the one in the reply below, otherwise the whole character list is
    // ignored, as the last test shows.
    account->Authorization("walker", "pw", "tok");
    auto known = std::make_shared<CustomComponents::Character>("Alpha", "skin_01");
    // Gold, quests and the reward year are missing from the reply, so they show whether known
    // values survive the merge.
    known->coinGold = 77;
    known->completedQuests = {"100"};
    known->lastDailyRewardYear = 2025;
    account->AddCharacter(known);
    data().account = account;

    // Equipment arrives as a nested object here, and its armor entry ends up in equipArmor.
    Json alpha = {{"name", "Alpha"}, {"skin", "skin_04"}, {"hair", "5"}, {"location", "map_07"},
                  {"equip", {{"armor", "2001"}}}, {"posx", "9"}, {"posy", "0"}, {"posz", "1"}};
    Json beta = {{"name", "Beta"}, {"skin", "skin_02"}, {"hairColor", "4"}, {"posx", "1"}};
    // Set before delivery because the new character takes its reward date from the clock. 1 April
    // 2026, 08:30:15 gives Beta month 4 and second 15, and the stored next reward day 1 and minute
    // 30.
    clock->Set(*engine::DateTime::FromParts(2026, 4, 1, 8, 30, 15));
    // The reply's event name is all lower case, while the upload is sent as "createCharacter".
    // They are two different names and must not be merged.
    ASSERT_TRUE(Deliver("createcharacter", Json{{"login", "walker"}, {"characters", {alpha, beta}}}));

    ASSERT_EQ(Names(), (std::vector<std::string>{"Alpha", "Beta"}));
    const auto& a = *data().account->GetAllCharacters()->at(0);
    // Compares addresses: Alpha is updated in place, so pointers held elsewhere still see the
    // current character.
    EXPECT_EQ(&a, known.get());
    EXPECT_EQ(a.skin, "skin_04");
    EXPECT_EQ(a.hair, 5);
    EXPECT_EQ(a.location, "map_07");
    EXPECT_EQ(a.equipArmor, "2001");
    EXPECT_FLOAT_EQ(a.currentPosition.x, 9);
    EXPECT_EQ(a.coinGold, 77);
    EXPECT_EQ(a.completedQuests, std::vector<std::string>{"100"});
    EXPECT_EQ(a.lastDailyRewardYear, 2025);

    // Beta was unknown to the account, so it is a new character: fields from the reply, defaults
    // such as 100 health for the rest, and the reward date from the clock.
    const auto& b = *data().account->GetAllCharacters()->at(1);
    EXPECT_EQ(b.hairColor, 4);
    EXPECT_FLOAT_EQ(b.currentHp, 100);
    EXPECT_EQ(b.lastDailyRewardMonth, 4);
    EXPECT_EQ(b.lastDailyRewardSecond, 15);
    EXPECT_EQ(Prefs::GetInt("next_reward_day"), 1);
    EXPECT_EQ(Prefs::GetInt("next_reward_minute"), 30);
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}

TEST_F(SignInReplies, ACharacterListForAnotherLoginChangesNothingButOpensTheAccountScreen) {
    Start();
    data().account->Authorization("walker", "pw", "tok");
    data().account->AddCharacter(std::make_shared<CustomComponents::Character>("Alpha"));
    // The extra braces make "characters" an array holding one object; with one pair fewer it would
    // be the object itself. Zed must not be added, since the login is not the account's.
    ASSERT_TRUE(Deliver("createcharacter", Json{{"login", "other"}, {"characters", {{{"name", "Zed"}}}}}));
    EXPECT_EQ(Names(), std::vector<std::string>{"Alpha"});
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
}
