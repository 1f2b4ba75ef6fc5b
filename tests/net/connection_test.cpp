/*
 * Drives the game's connection logic against a recording link in place of a real socket: tests
 * deliver server events by name, let game time pass, and read what was sent, registered or
 * switched to. The link's connected flag is set by the tests, so the alive check can be shown both
 * outcomes. Many timings rest on one timer that first runs out a second after the start and then
 * every 30 seconds, and they are tested by stopping just short of a due moment and then just past
 * it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/services/Application.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// Names are compared byte for byte, so spelling and case count: "authorization" and
// "autorization.step(1)" are separate entries. A handler added, dropped or moved in the client
// needs the same change here.
const std::vector<std::string> kEventsInOrder = {
    "autorization.step(1)", "autorizationerror", "registrationdone", "spawn.step(0)", "spawn.step(1)",
    "registrationerror", "messageError", "authorization", "disconnectCharacter", "createcharacter",
    "joinedCluster", "updateCharacters", "updtransform", "configTransform", "spawnOnlinePlayer", "updchat",
    "ping", "closeconnection", "playerrecconect", "test123", "configEquipment", "configEquipmentError",
    "configInventory", "configInventoryError", "configKeybind", "configKeybindError", "configSkinSaved",
    "configSkinSavedError", "configSkins", "configSkinsError",
    "configSo\xD1\x81ial",  // Cyrillic es as the ninth letter
    "configSocialError", "collectedresource", "chatMessage", "clientData"};

Server At(std::string ip, std::string port) {
    Server server;
    server.ip = std::move(ip);
    server.port = std::move(port);
    return server;
}

}  // namespace

TEST_F(GameSceneTest, TheStartStepRegistersEveryServerMessageOnceInOrder) {
    Start();
    EXPECT_EQ(link->registrations, kEventsInOrder);
    EXPECT_EQ(network().authorizationServerUrl, link->address);
    EXPECT_FALSE(network().isVersion);

    // The same name with a Latin c, and the client's own "createCharacter", are not handled.
    EXPECT_FALSE(Deliver("configSocial", Json::object()));
    EXPECT_FALSE(Deliver("createCharacter", Json::object()));
}

TEST_F(GameSceneTest, ASwitchRegistersEveryHandlerOnceOnTheNewClientAndForgetsTheVersion) {
    Start();
    // The four values are set so that any reset would show: the switch must turn isVersion back to
    // false and leave the other three as they are.
    network().isVersion = true;
    network().timerRefresh = 12;
    network().serverUptime = false;
    data().server_connected = false;

    network().ConnectToNewServer(At("127.1.2.3", "4100"));

    ASSERT_EQ(link->switches, std::vector<std::string>{"ws://127.1.2.3:4100/socket.io/?EIO=4&transport=websocket"});
    // The list equals one full set, not two, so after a switch the recorder describes the new
    // client alone.
    EXPECT_EQ(link->registrations, kEventsInOrder);
    EXPECT_FALSE(network().isVersion);
    EXPECT_EQ(network().authorizationServerUrl, link->switches.back());
    // The next alive check updates these, not the switch.
    EXPECT_EQ(network().timerRefresh, 12);
    EXPECT_FALSE(network().serverUptime);
    EXPECT_FALSE(data().server_connected);
}

TEST_F(GameSceneTest, AServerWithoutAnIpIsNotSwitchedTo) {
    Start();
    network().isVersion = true;
    // An empty ip ends the call before anything changes: no switch is recorded, and the confirmed
    // version, which a real switch would forget, is still there.
    network().ConnectToNewServer(At("", "4100"));
    EXPECT_TRUE(link->switches.empty());
    EXPECT_TRUE(network().isVersion);
}

TEST_F(GameSceneTest, AliveChecksComeOneSecondAfterStartThenEveryThirtySecondsAndAskForTheVersionUntilConfirmed) {
    // Set before the start so that the first alive check finds the link down.
    link->connected = false;
    Start();
    RunFor(0.95f);
    EXPECT_EQ(link->Count("clientData"), 0u);
    EXPECT_TRUE(network().serverUptime) << "true until the first check";

    // The clock goes from 0.95 to 1.05 seconds, across the first check. That check sends the
    // version request even with the link down, and writes the down state to both flags.
    RunFor(0.1f);
    ASSERT_EQ(link->Count("clientData"), 1u);
    EXPECT_EQ(*link->Last("clientData"), (Json{{"client_version", engine::Application::Version()}}));
    EXPECT_FALSE(network().serverUptime);
    EXPECT_FALSE(data().server_connected);

    link->connected = true;
    // This stops at 30.95 seconds, just before the check due at 31; the next 0.2 seconds cross it.
    RunFor(29.9f);
    EXPECT_EQ(link->Count("clientData"), 1u);
    RunFor(0.2f);
    EXPECT_EQ(link->Count("clientData"), 2u);
    EXPECT_TRUE(data().server_connected);

    ASSERT_TRUE(Deliver("clientData", Json{{"current_version", engine::Application::Version()}}));
    EXPECT_TRUE(network().isVersion);
    // The check at 61 seconds falls inside this stretch and sends nothing, because the version is
    // confirmed.
    RunFor(31);
    EXPECT_EQ(link->Count("clientData"), 2u) << "confirmed: no more requests";

    // The switch clears the confirmation but leaves the timer running. It happens at about 62
    // seconds, so the check due at 91 lies within the next 30.
    network().ConnectToNewServer(At("127.1.2.3", "4100"));
    RunFor(30);
    EXPECT_EQ(link->Count("clientData"), 3u) << "asked again of the new server";
}

TEST_F(GameSceneTest, EachRemotePlayerUpdatePostponesTheNextAliveCheck) {
    Start();
    RunFor(1.1f);
    ASSERT_EQ(link->Count("clientData"), 1u);
    RunFor(20);
    // The update arrives at 21.1 seconds and winds the timer back to 30, moving the next check
    // from 31 to about 51. The two runs below end at 50.6 and 51.6, on either side of it.
    ASSERT_TRUE(Deliver("updateCharacters", Json::object()));
    EXPECT_EQ(network().timerRefresh, 30);
    RunFor(29.5f);
    EXPECT_EQ(link->Count("clientData"), 1u) << "30 seconds after the update, not after the check";
    RunFor(1);
    EXPECT_EQ(link->Count("clientData"), 2u);
}

TEST_F(GameSceneTest, PingAndCloseConnectionOnlyCount) {
    Start();
    ASSERT_TRUE(Deliver("ping", Json::object()));
    ASSERT_TRUE(Deliver("closeconnection", Json::object()));
    ASSERT_TRUE(Deliver("ping", Json{{"anything", "1"}}));
    // Two pings and one closeconnection add to the same counter.
    EXPECT_EQ(network().packetCount, 3);
    EXPECT_TRUE(link->switches.empty());
    EXPECT_EQ(link->registrations.size(), kEventsInOrder.size()) << "nothing closed or re-made";
}

TEST_F(GameSceneTest, TheFirstAuthorizationStepKeepsOnlyTheId) {
    Start();
    ASSERT_TRUE(Deliver("autorization.step(1)", Json{{"id", "abc"}, {"pin", "12"}, {"posx", "1"}}));
    EXPECT_EQ(network().data, (Json{{"id", "abc"}}));
    // The stored data is replaced, not merged: without an id in the second message the old "abc"
    // gives way to an empty text.
    ASSERT_TRUE(Deliver("autorization.step(1)", Json{{"pin", 5}}));
    EXPECT_EQ(network().data, (Json{{"id", ""}}));
}

TEST_F(GameSceneTest, TheGuestRegistrationIconHidesAtTheAliveCheckOnceSignedIn) {
    Start();
    ASSERT_TRUE(canvas().iconGuestRegistration);
    canvas().iconGuestRegistration->SetActive(true);
    RunFor(1.1f);
    EXPECT_TRUE(canvas().iconGuestRegistration->activeSelf()) << "not signed in yet";
    // Signing in hides nothing by itself. The icon stays until the next check, due at 31 seconds,
    // and this run ends at 31.1.
    data().flagAuthorization = true;
    RunFor(30);
    EXPECT_FALSE(canvas().iconGuestRegistration->activeSelf());
}

TEST_F(GameSceneTest, TheStateReportGoesOutThroughTheConnection) {
    Start();
    auto character = EnterWorldAs("Walker");
    // Set by hand, because no alive check has run yet to record the connection.
    data().server_connected = true;
    LocalPlayerMovement::instance->SendUserData();
    ASSERT_EQ(link->Count("setUserData"), 1u);
    EXPECT_EQ((*link->Last("setUserData"))["name"], "Walker");
}

TEST_F(GameSceneTest, TheHandlerOperationsRegisteredForNoEventChangeNothing) {
    using Operation = void (NetworkCommunication::*)(const Json&);
    const std::vector<std::pair<std::string, Operation>> operations = {
        {"EventSpawn", &NetworkCommunication::EventSpawn},
        {"AuthorizationSuccess", &NetworkCommunication::AuthorizationSuccess},
        {"sockLoadMenu", &NetworkCommunication::sockLoadMenu},
        {"sockLoadGame", &NetworkCommunication::sockLoadGame},
        {"sockUpdateGame", &NetworkCommunication::sockUpdateGame},
    };
    Start();
    EnterWorldAs("Walker");
    const auto account = data().account;
    const float timer = network().timerRefresh;
    // Counted after entering the world, so anything sent on the way in is not blamed on the
    // operations.
    const size_t sent = link->sent.size();
    // The message mixes keys of several kinds of server message, so an operation that did read one
    // of them would have something to act on.
    const Json message = {{"name", "Ann"}, {"id", "abc"}, {"ip", "127.0.10.9"}, {"port", "4100"},
                          {"login", "someone"}, {"characters", Json::array({CharacterRecordJson("Ann")})}};
    // The operations are called directly through member pointers, past the event registration.
    // They share one scene, so a change made by one also fails the checks of those after it: the
    // first name reported is the one to look at.
    for (const auto& [name, operation] : operations) {
        (network().*operation)(message);
        EXPECT_EQ(network().packetCount, 0) << name;
        EXPECT_EQ(network().data, Json::object()) << name;
        EXPECT_FALSE(network().isVersion) << name;
        EXPECT_EQ(network().timerRefresh, timer) << name;
        EXPECT_TRUE(network().serverUptime) << name;
        EXPECT_EQ(data().account, account) << name << ": the account stays";
        EXPECT_EQ(data().selectedCharacter->name, "Walker") << name;
        EXPECT_TRUE(Avatars().empty()) << name << ": no avatar made";
        EXPECT_EQ(link->sent.size(), sent) << name << ": nothing sent";
        EXPECT_TRUE(link->switches.empty()) << name << ": no switch";
    }
    // And none of them is reached from the server.
    for (const char* event : {"EventSpawn", "AuthorizationSuccess", "sockLoadMenu", "sockLoadGame",
                              "sockUpdateGame", "spawn", "loadMenu", "loadGame", "updateGame"})
        EXPECT_FALSE(Deliver(event, message)) << event;
}
