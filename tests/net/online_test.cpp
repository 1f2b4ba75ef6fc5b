/*
 * Runs the real client against two local test servers and checks both ends: what the servers
 * received and what the game's state and screens became. Game time and network time are separate
 * here. RunFor lets game timers run out, while PumpUntil keeps the game going until a reply has
 * crossed the wire, so a step that depends on a server must wait for its result and not count on a
 * fixed time. Scripted answers are set up before the client sends the request they belong to.
 */
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Eventually.h"
#include "OnlineFixture.h"
#include "ScriptedServer.h"
#include "engine/services/Application.h"
#include "engine/services/Clock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "net/ClientMessages.h"
#include "net/SocketIOLink.h"
#include "net/SyncCharacter.h"
#include "ui/ChatBox.h"
#include "world/player/LocalPlayerMovement.h"

using nettest::ScriptedServer;
using Json = nlohmann::ordered_json;

namespace {

// The events of one name the server received, with their data.
std::vector<Json> Events(ScriptedServer& server, const std::string& name) {
    // The server's record covers everything received so far, so counts grow over a whole test and
    // index 0 is the first event of that name. An event without arguments becomes an empty object,
    // and arguments after the first are ignored.
    std::vector<Json> found;
    for (const Json& r : server.Received())
        if (r.value("type", "") == "event" && r.value("event", "") == name)
            found.push_back(r["args"].empty() ? Json::object() : r["args"][0]);
    return found;
}

// Passes as soon as at least count events are there, so it can't show that there were no more. To
// prove an absence, callers ask for one event too many and expect false. That costs the full
// timeout, hence their 200 or 300 milliseconds in place of the 30 second default.
bool WaitForEvents(ScriptedServer& server, const std::string& name, size_t count,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    return Eventually([&] { return Events(server, name).size() >= count; }, timeout);
}

// Scripts a reply: when the server gets event, it sends reply with data. The two names are
// separate because the game often answers a request under another name, such as a registration
// with "messageError".
void Answer(ScriptedServer& server, const std::string& event, const std::string& reply, const Json& data) {
    ASSERT_TRUE(server.Command({{"cmd", "answer"}, {"event", event}, {"reply", reply}, {"data", data}})["ok"]);
}

// Sends an event that no request asked for, the way news about other players arrives.
void Push(ScriptedServer& server, const std::string& event, const Json& data) {
    ASSERT_TRUE(server.Command({{"cmd", "push"}, {"event", event}, {"data", data}})["ok"]);
}

}  // namespace

TEST_F(Online, TheVersionIsAskedAtOneSecondThenEveryThirtyUntilConfirmedAndAgainAfterASwitch) {
    RunFor(0.9f);
    RunFor(0.2f);
    ASSERT_TRUE(WaitForEvents(*authServer, "clientData", 1));
    EXPECT_EQ(Events(*authServer, "clientData")[0], (Json{{"client_version", engine::Application::Version()}}));
    EXPECT_TRUE(data().server_connected);

    RunFor(30);
    ASSERT_TRUE(WaitForEvents(*authServer, "clientData", 2));
    // The answer is set after two requests have gone unanswered, so the third is the first to
    // bring a confirmation. From then on the count must stay at 3, which is why a fourth is waited
    // for in vain below.
    Answer(
        *authServer, "clientData", "clientData",
        Json{{"clusters", {{{"ip", "127.0.0.1"}, {"port", std::to_string(gameServer->port())}, {"status", "online"}}}},
             {"current_version", engine::Application::Version()}});
    RunFor(30);
    // The request leaves during the 30 seconds above, but its answer comes back in real time and
    // may need further frames.
    ASSERT_TRUE(PumpUntil([&] { return network().isVersion; }));
    EXPECT_EQ(data().button_server_data_parent->childCount(), 1) << "the list filled from the clusters";
    RunFor(31);
    EXPECT_FALSE(WaitForEvents(*authServer, "clientData", 4, std::chrono::milliseconds(300)))
        << "confirmed: no more requests";

    network().ConnectToNewServer(Game());
    ASSERT_TRUE(PumpUntil([&] { return network().socket->IsConnected(); }));
    const SocketIOLink* client = link->Client();
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->RegisteredEvents().size(), 35u) << "a fresh client with every handler once";
    // The switch forgot the confirmation, so the next check asks the game server, which has not
    // been asked before.
    RunFor(30);
    EXPECT_TRUE(WaitForEvents(*gameServer, "clientData", 1));
}

TEST_F(Online, TheStateReportGoesToTheServer) {
    EnterWorldAs("Walker");
    data().account->Authorization("walker", "secret1", "tok");
    RunFor(1.1f);  // the alive check records the connection
    LocalPlayerMovement::instance->SendUserData();
    ASSERT_TRUE(WaitForEvents(*authServer, "setUserData", 1));
    const Json report = Events(*authServer, "setUserData")[0];
    EXPECT_EQ(report["name"], "Walker");
    EXPECT_EQ(report["token"], "tok");
}

// The recorder in front of the real client keeps what went through it: a test may read either side.
TEST_F(Online, TheRecorderKeepsWhatTheRealClientSendsAndRegisters) {
    ASSERT_NE(link->Client(), nullptr);
    // The same 35 events that connection_test.cpp lists by name; a handler added or removed
    // changes this number wherever it is used.
    EXPECT_EQ(link->registrations.size(), 35u);
    EXPECT_EQ(link->Client()->RegisteredEvents().size(), 35u);
    EXPECT_EQ(link->Address(), "ws://127.0.0.1:" + std::to_string(authServer->port()) +
                                   "/socket.io/?EIO=4&transport=websocket");
    RunFor(1.1f);
    ASSERT_TRUE(WaitForEvents(*authServer, "clientData", 1));
    ASSERT_EQ(link->Count("clientData"), 1u);
    // The recorded message and the one that arrived are compared whole, so encoding and decoding
    // must not alter it.
    EXPECT_EQ(*link->Last("clientData"), Events(*authServer, "clientData")[0]);

    network().ConnectToNewServer(Game());
    ASSERT_TRUE(PumpUntil([&] { return network().socket->IsConnected(); }));
    EXPECT_EQ(gameServer->WaitFor("connect", 1).size(), 1u) << "the real client switched";
    EXPECT_EQ(link->switches, (std::vector<std::string>{"ws://127.0.0.1:" + std::to_string(gameServer->port()) +
                                                        "/socket.io/?EIO=4&transport=websocket"}));
    // The address is read from the client itself, past the recorder, to show that the switch was
    // passed on and not just noted.
    EXPECT_EQ(link->Client()->Address(), link->switches[0]);
}

TEST_F(Online, ASignInReplyBuildsTheAccountAndMovesToTheChosenServer) {
    Answer(*authServer, "authorization", "authorization",
           Json{{"login", "walker"},
                {"password", "secret1"},
                {"token", "tok-9"},
                {"characters", {CharacterRecordJson("Alpha")}}});
    *data().currentServer = Game();
    canvas().menuInputLogin->SetText("walker");
    canvas().menuInputPassword->SetText("secret1");
    network().Emit("authorization", ClientMessages::Authorization("walker", "secret1", data().currentServer->ip,
                                                                  data().currentServer->port));

    ASSERT_TRUE(PumpUntil([&] { return data().account->GetAllCharacters()->size() == 1; }));
    EXPECT_EQ(data().account->token, "tok-9");
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    EXPECT_EQ(engine::Prefs::GetString("login"), "walker");
    // The sign-in reply names no server and has no "auto" key, so the client moves to the current
    // server, which this test pointed at the game server beforehand.
    ASSERT_TRUE(gameServer->WaitFor("connect", 1).size() >= 1) << "switched to the game server";
    const Json sent = Events(*authServer, "authorization").at(0);
    EXPECT_EQ(sent["port"], data().currentServer->port);
}

TEST_F(Online, ARefusedRegistrationShowsTheServersMessage) {
    // The refusal comes under another event name than the request, and its msg is what the message
    // window must show.
    Answer(*authServer, "registration", "messageError", Json{{"msg", "Login is already taken"}});
    network().Emit("registration", ClientMessages::Registration("walker", "secret1"));
    ASSERT_TRUE(PumpUntil([&] { return Shown(canvas().moduleMessage); }));
    EXPECT_EQ(canvas().moduleMessageText->text, "Login is already taken");
    EXPECT_EQ(engine::Prefs::GetString("login"), "") << "a registration stores nothing";
}

TEST_F(Online, ACreatedCharacterComesBackInTheAccount) {
    data().account->Authorization("walker", "secret1", "tok");
    // Request and reply differ only in the case of one letter: the client sends "createCharacter"
    // and listens for "createcharacter".
    Answer(*authServer, "createCharacter", "createcharacter",
           Json{{"login", "walker"},
                {"characters", Json::array({{{"name", "Fresh"},
                                             {"skin", "skin_02"},
                                             {"hair", "1"},
                                             {"location", "map_10"},
                                             {"posx", "1"},
                                             {"posy", "0"},
                                             {"posz", "2"}}})}});
    CustomComponents::Character fresh("Fresh", "skin_02");
    network().Emit("createCharacter", ClientMessages::CreateCharacter(*data().account, fresh, {}, {}));
    ASSERT_TRUE(PumpUntil([&] { return data().account->GetAllCharacters()->size() == 1; }));
    // The new character was given no location here, so "map_10" can only have come from the
    // server's record.
    EXPECT_EQ(data().account->GetAllCharacters()->front()->location, "map_10");
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    EXPECT_EQ(Events(*authServer, "createCharacter").at(0)["token"], "tok");
}

TEST_F(Online, RemotePlayersAppearMoveTalkAndVanish) {
    AddGround();
    EnterWorldAs("Me");
    Push(*authServer, "joinedCluster",
         Json{{"name", "Ann"}, {"posx", "3"}, {"posy", "0"}, {"posz", "3"}, {"skin", "skin_01"}});
    ASSERT_TRUE(PumpUntil([&] { return Avatar("Ann") != nullptr; }));
    Push(*authServer, "updateCharacters",
         Json{{"characters",
               {{{"name", "Ann"}, {"posx", "6"}, {"posy", "0"}, {"posz", "3"}, {"status", "base_move"}}}}});
    // The update changes the character's stored position at once, but the visible model gets there
    // over time. So the test waits for the stored x first, then gives the model three seconds to
    // reach 6.
    ASSERT_TRUE(PumpUntil([&] { return Avatar("Ann")->character->currentPosition.x == 6; }));
    RunFor(3);
    EXPECT_NEAR(Avatar("Ann")->skin->transform()->position().x, 6, 1e-3);

    Push(*authServer, "updateCharacters",
         Json{{"characters", {{{"name", "Bob"}, {"posx", "1"}, {"posy", "0"}, {"posz", "1"}}}}});
    // Bob was never announced by joinedCluster: an update with an unknown name is enough to make
    // an avatar.
    ASSERT_TRUE(PumpUntil([&] { return Avatar("Bob") != nullptr; }));
    Push(*authServer, "chatMessage", Json{{"name", "Bob"}, {"msg", "hi all"}});
    ASSERT_TRUE(PumpUntil([&] { return Avatar("Bob")->character->chatBox->timer > 0; }));
    EXPECT_EQ(Avatar("Bob")->character->chatBox->message->text, "hi all");

    Push(*authServer, "disconnectCharacter", Json{{"name", "Bob"}});
    ASSERT_TRUE(PumpUntil([&] { return Avatar("Bob") == nullptr; }));
    // Ann was left out of the update about Bob, and Bob has now gone, yet neither removes her.
    EXPECT_NE(Avatar("Ann"), nullptr);
}

TEST_F(Online, AGuestRegistrationLeadsToTheAutomaticSignInTheSwitchAndTheHello) {
    // For a guest registration, a messageError with code "0" means success: it ends the guest
    // state and stores the new login and password, as checked below.
    Answer(*authServer, "registration", "messageError", Json{{"code", "0"}});
    // The "auto" reply brings its own ip and port, and those decide which server the client moves
    // to.
    Answer(*authServer, "authorization", "authorization",
           Json{{"auto", "1"}, {"ip", "127.0.0.1"}, {"port", std::to_string(gameServer->port())}});
    auto guest = EnterWorldAs("Guest7");
    guest->location = "map_06";
    data().flagGuestEntrace = true;
    data().account->Authorization("guest", "plume", "plume");
    RunFor(1.1f);  // the alive check records the connection
    ASSERT_TRUE(data().server_connected);

    canvas().gameGuestInputLogin->SetText("newguest1");
    canvas().gameGuestInputPassword->SetText("guestpw1");
    data().sendLogin = "newguest1";
    data().sendPassword = "guestpw1";
    ClientMessages::PlayerSnapshot snapshot{guest.get(), guest.get(), "base_move", {}, {}};
    network().EmitGuestRegistration(
        ClientMessages::GuestRegistration("newguest1", "guestpw1", snapshot, engine::Clock::UtcNow()));
    canvas().ShowModuleWaiting();

    ASSERT_TRUE(PumpUntil([&] { return !data().flagGuestEntrace; }));
    EXPECT_EQ(engine::Prefs::GetString("login"), "newguest1");
    // The password is kept in Credentials, apart from the login, which is in Prefs.
    EXPECT_EQ(engine::Credentials::Get("local_data_password"), "guestpw1");

    // The automatic sign-in waits after the acceptance: nothing may arrive by 14.8 seconds, and
    // the request must be there after 15.1.
    RunFor(14.8f);
    EXPECT_FALSE(WaitForEvents(*authServer, "authorization", 1, std::chrono::milliseconds(200)));
    RunFor(0.3f);
    ASSERT_TRUE(WaitForEvents(*authServer, "authorization", 1));
    EXPECT_EQ(Events(*authServer, "authorization")[0],
              (Json{{"login", "newguest1"}, {"password", "guestpw1"}, {"connection", "auto"}}));

    ASSERT_TRUE(PumpUntil([&] { return !Shown(canvas().moduleWaiting); }));
    // The hello reaches the game server, not the first one, so it shows that the switch is
    // complete.
    ASSERT_TRUE(WaitForEvents(*gameServer, "hello", 1));
    EXPECT_EQ(Events(*gameServer, "hello")[0], (Json{{"msg", "Я переключился"}}));

    // A second wait separates the hello from the re-join, which must be missing at 4.8 seconds and
    // present after 5.1.
    RunFor(4.8f);
    EXPECT_FALSE(WaitForEvents(*gameServer, "joinCluster", 1, std::chrono::milliseconds(200)));
    RunFor(0.3f);
    ASSERT_TRUE(WaitForEvents(*gameServer, "joinCluster", 1));
    const Json rejoin = Events(*gameServer, "joinCluster")[0];
    // The re-join signs in with the new login but still plays the guest's character, with its name
    // and location unchanged.
    EXPECT_EQ(rejoin["login"], "newguest1");
    EXPECT_EQ(rejoin["name"], "Guest7");
    EXPECT_EQ(rejoin["location"], "map_06");
}
