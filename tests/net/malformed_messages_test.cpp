#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineFixture.h"
#include "engine/services/Log.h"
#include "net/SocketIOLink.h"
#include "net/SyncCharacter.h"

using Json = nlohmann::ordered_json;

namespace {

// Every key any server message is read for.
const char* const kKeys[] = {
    "id", "pin", "posx", "posy", "posz", "rotx", "roty", "rotz", "rotw", "_id", "animation", "text", "resname",
    "rescount", "code", "msg", "auto", "ip", "port", "login", "password", "token", "characters", "name",
    "skin", "equip", "inventoryMain", "inventoryMail", "inventoryVault", "inventoryResource", "inventoryEquip",
    "buyedVault", "hair", "beard", "hairColor", "inventoryConsumable", "purchase", "rubies", "gold", "silver",
    "bronze", "workers", "progress", "achivementDone", "dailyRewardDone", "buffsActive", "questsCompleted",
    "questsActive", "next_reward_year", "next_reward_month", "next_reward_day", "next_reward_hour",
    "next_reward_minute", "next_reward_second", "location", "currentHealth", "status", "clusters",
    "current_version", "server_data_last_date_year", "server_data_last_date_month", "server_data_last_date_day",
    "server_data_last_date_hour", "server_data_last_date_minute", "server_data_last_date_second"};

// Each key holding `value`; records inside arrays hold it too.
Json Everywhere(const Json& value) {
    Json record = Json::object();
    for (const char* key : kKeys) record[key] = value;
    Json message = record;
    message["characters"] = Json::array({record, value});
    message["clusters"] = Json::array({record, value});
    return message;
}

std::vector<std::pair<std::string, Json>> Shapes() {
    return {
        {"empty object", Json::object()},
        {"null", Json()},
        {"an array", Json::array({1, "two"})},
        {"a text", "authorization"},
        {"numbers for texts", Everywhere(12345)},
        {"fractions", Everywhere(-0.5)},
        {"booleans", Everywhere(true)},
        {"nulls", Everywhere(Json())},
        {"objects for texts", Everywhere(Json{{"deep", Json{{"deeper", "x"}}}})},
        {"arrays for texts", Everywhere(Json::array({"a", 1}))},
        {"texts that are not numbers", Everywhere("not-a-number,,::~!")},
        {"numbers beyond 32 bits", Everywhere("99999999999999999999")},
    };
}

// Sends `message` as the data of `event` in a bare Socket.IO event frame, so that any shape (an
// array, a text, null) arrives exactly as written.
void SendRaw(nettest::ScriptedServer& server, const std::string& event, const Json& message) {
    const Json frame = Json::array({event, message});
    ASSERT_TRUE(server.Command({{"cmd", "raw"}, {"text", "42" + frame.dump()}})["ok"]);
}

std::string LogText(const std::filesystem::path& dir) {
    std::ifstream log(dir / "client.log");
    return std::string((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
}

}  // namespace

// Each bad message goes over the wire to the real client, which decodes it and hands it to the
// handler the game registered; a handler that threw would be logged by the client and go on.
TEST_F(Online, EveryHandlerTakesMissingAndWronglyTypedKeysAndCarriesOn) {
    engine::Log::Init(dir.str());
    const std::string authAddress = network().socket->Address();
    const SocketIOLink* client = link->Client();
    ASSERT_NE(client, nullptr);
    const std::vector<std::string> events = client->RegisteredEvents();
    ASSERT_FALSE(events.empty());
    auto connected = [&] { return network().socket->IsConnected(); };
    auto moved = [&] { return network().socket->Address() != authAddress; };
    Server first;
    first.ip = "127.0.0.1";
    first.port = std::to_string(authServer->port());
    // A handler of the test's own under a name the game doesn't use: once it has seen barrier n,
    // the client has handled everything sent before it.
    int barrier = 0, seen = 0;
    auto addBarrier = [&] {
        network().socket->On("test-barrier", [&seen](const Json& m) { seen = m.value("n", 0); });
    };
    auto backToFirst = [&] {
        network().ConnectToNewServer(first);
        addBarrier();
        return PumpUntil(connected, std::chrono::seconds(10));
    };

    for (const auto& [shape, message] : Shapes()) {
        SCOPED_TRACE(shape);
        StartOnline(authServer->port());
        // A server stored by an earlier shape is reached a second into the scene: past that, a
        // move to another server comes from a message.
        RunFor(1.1f);
        if (moved()) {
            ASSERT_TRUE(backToFirst());
        }
        addBarrier();
        ASSERT_TRUE(PumpUntil(connected, std::chrono::seconds(10)));
        AddGround();
        EnterWorldAs("Me");
        for (const std::string& event : events) {
            SCOPED_TRACE(event);
            network().guestRegistrationPending = true;
            network().autoAuthorizationPending = true;
            data().account->Authorization("12345", "x", "y");  // a login the "numbers" shape names
            canvas().moduleMenuAccount->SetActive(false);
            // A reply that moves to the chosen server moves away from this one, visibly.
            if (data().currentServer) *data().currentServer = Game();

            // The message, then a barrier: once that is handled, so is the message (or the
            // message's handler switched servers, which drops the rest of that connection).
            SendRaw(*authServer, event, message);
            SendRaw(*authServer, "test-barrier", Json{{"n", ++barrier}});
            ASSERT_TRUE(PumpUntil([&] { return seen == barrier || moved(); }, std::chrono::seconds(10)))
                << "the message was not handled";
            RunFor(0.05f);

            // Every handler ran to its end: none threw.
            const std::string log = LogText(dir.path());
            const size_t failed = log.find("socket: the handler of");
            ASSERT_EQ(failed, std::string::npos) << log.substr(failed == std::string::npos ? 0 : failed, 200);
            // Sane: the session and the game state stand, and every record is whole.
            ASSERT_TRUE(NetworkCommunication::instance);
            ASSERT_TRUE(data().account);
            for (const auto& character : *data().account->GetAllCharacters()) {
                ASSERT_TRUE(character);
                EXPECT_TRUE(character->inventoryMain && character->inventoryEquip && character->inventoryMail);
            }
            for (SyncCharacter* avatar : Avatars()) EXPECT_TRUE(avatar->character);
            EXPECT_TRUE(data().currentServer);
            // An automatic reply (any "auto" key) switches servers instead.
            const bool automatic = message.is_object() && message.contains("auto");
            if (event == "createcharacter" || (event == "authorization" && !automatic)) {
                // An account screen whose active slot is empty turns into the creation screen.
                EXPECT_TRUE(Shown(canvas().moduleMenuAccount) || Shown(canvas().moduleCreateCharacter))
                    << "the account screen opens";
            }
            if (moved()) {
                ASSERT_TRUE(backToFirst()) << "back on the first server";
            }
        }
        for (int i = 0; i < 140; ++i) Frame(0.25f);  // avatars made from bad records live out their time
        EXPECT_TRUE(Avatars().empty());
    }
    engine::Log::Init("");
}

TEST_F(GameSceneTest, DebugLinesNeverHoldAWholeMessage) {
    const std::string password = "Pw-unique-93bd1f";
    const std::string token = "Tk-unique-e04c7a";
    engine::Log::Init(dir.str(), engine::Log::Level::Debug);
    Start();
    const std::vector<std::string> events = link->registrations;
    Json record = CharacterRecordJson("Alpha");
    record["password"] = password;
    Json secrets = {{"login", "walker"},      {"password", password}, {"token", token},
                    {"characters", {record}}, {"name", "Ann"},        {"msg", password},
                    {"ip", "127.0.10.1"},       {"port", "1"},          {"current_version", "0.9"},
                    {"clusters", {{{"ip", "127.0.10.1"}, {"port", "1"}, {"token", token}}}}};
    Json automatic = secrets;
    automatic["auto"] = "1";
    EnterWorldAs("Me");
    for (const std::string& event : events) {
        network().guestRegistrationPending = true;
        network().autoAuthorizationPending = true;
        Deliver(event, secrets);
        Deliver(event, automatic);
    }
    RunFor(1);
    scene.reset();
    engine::Log::Init("");

    std::ifstream log(dir.path() / "client.log");
    const std::string lines((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(lines.find("Game Version - Need Update"), std::string::npos) << "debug lines were written";
    EXPECT_EQ(lines.find(password), std::string::npos);
    EXPECT_EQ(lines.find(token), std::string::npos);
}
