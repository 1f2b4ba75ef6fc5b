/*
 * Checks how a "clientData" reply fills the server list and confirms the client version, and what
 * choosing and pinging a server do. The tests start the scene, deliver a reply and then address
 * the buttons by position, in the order in which their addresses first arrived. A button's
 * ServerData holds a server record, and choosing it makes data().currentServer point at that same
 * record, so a later ping shows in both places.
 */
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "ScriptedServer.h"
#include "GameSceneFixture.h"
#include "engine/services/Application.h"
#include "net/ServerData.h"

using Json = nlohmann::ordered_json;

namespace {

Json Cluster(const std::string& ip, const std::string& port, const std::string& status = "online") {
    return Json{{"ip", ip}, {"port", port}, {"status", status}};
}

}  // namespace

class ServerList : public GameSceneTest {
protected:
    // Reads the scene afresh at each call, so buttons added by a later reply are included.
    // Children without a ServerData are skipped, which makes an index a position among buttons and
    // not among children. The scene owns the returned pointers.
    std::vector<ServerData*> Buttons() const {
        std::vector<ServerData*> buttons;
        engine::Transform* parent = data().button_server_data_parent.get();
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto* b = parent->GetChild(i)->gameObject()->GetComponent<ServerData>()) buttons.push_back(b);
        return buttons;
    }
};

TEST_F(ServerList, TheListGetsOneButtonPerAddressAndKeepsTheFirst) {
    Start();
    // The address alone decides what counts as the same server. The third entry repeats the first
    // address with another port and status, so three entries give two buttons, and the first keeps
    // port 3001 and "online".
    ASSERT_TRUE(Deliver("clientData", Json{{"clusters",
                                            {Cluster("127.0.10.1", "3001"), Cluster("127.0.10.2", "3002"),
                                             Cluster("127.0.10.1", "3009", "offline")}},
                                           {"current_version", "0.0.1"}}));
    ASSERT_EQ(Buttons().size(), 2u);
    EXPECT_EQ(Buttons()[0]->server->port, "3001");
    EXPECT_EQ(Buttons()[0]->server->status, "online");

    // One known address and one new one: the list grows from two to three.
    ASSERT_TRUE(
        Deliver("clientData", Json{{"clusters", {Cluster("127.0.10.2", "1", "offline"), Cluster("127.0.10.3", "3003")}}}));
    ASSERT_EQ(Buttons().size(), 3u);
    EXPECT_EQ(Buttons()[1]->server->status, "online") << "a server named again keeps its first button";

    ASSERT_TRUE(Deliver("clientData", Json{{"current_version", "0.0.1"}}));
    EXPECT_EQ(Buttons().size(), 3u) << "a reply without clusters changes no button";
}

TEST_F(ServerList, TheVersionMustMatchLetterForLetter) {
    Start();
    const std::string version = engine::Application::Version();
    // The rows run in order against the same network object. The matching version comes again at
    // the end to show that a mismatch does not stick: after a refused reply, a correct one
    // confirms again.
    const std::pair<std::string, bool> cases[] = {
        {version, true}, {version + ".0", false}, {" " + version, false}, {"", false}, {version, true}};
    for (const auto& [reply, confirmed] : cases) {
        ASSERT_TRUE(Deliver("clientData", Json{{"current_version", reply}}));
        EXPECT_EQ(network().isVersion, confirmed) << reply;
    }
    // The last row left isVersion true, so this reply has to clear the flag and not merely fail to
    // set it.
    ASSERT_TRUE(Deliver("clientData", Json{{"current_version", 1}}));
    EXPECT_FALSE(network().isVersion) << "a number is not the version text";
}

TEST_F(ServerList, ChoosingAServerMakesItsRecordTheChosenOneAndClosesTheList) {
    Start();
    // Both panels start in the opposite of the expected state, so the checks below can only pass
    // if choosing switches them.
    canvas().panelSelectServer->SetActive(true);
    canvas().panelAuthorization->SetActive(false);
    ASSERT_TRUE(Deliver("clientData",
                        Json{{"clusters", {Cluster("127.0.10.1", "3001"), Cluster("127.0.10.2", "3002", "offline")}}}));

    // The offline server is chosen first and the online one afterwards, so each status icon is
    // seen both on and off.
    Buttons()[1]->ChooseServer();
    EXPECT_EQ(data().currentServer, Buttons()[1]->server) << "the record itself, not a copy";
    EXPECT_FALSE(Shown(canvas().panelSelectServer));
    EXPECT_TRUE(Shown(canvas().panelAuthorization));
    EXPECT_TRUE(Shown(canvas().panelGameName));
    EXPECT_EQ(canvas().buttonSelectedServerText->text, "") << "no ping yet, no label";
    EXPECT_FALSE(canvas().buttonSelectedServerStatusOn->activeSelf());
    EXPECT_TRUE(canvas().buttonSelectedServerStatusOff->activeSelf());
    EXPECT_TRUE(link->switches.empty()) << "choosing does not connect";

    Buttons()[0]->ChooseServer();
    EXPECT_TRUE(canvas().buttonSelectedServerStatusOn->activeSelf());
    EXPECT_FALSE(canvas().buttonSelectedServerStatusOff->activeSelf());
}

TEST_F(ServerList, APingWritesItsTimeOnTheButtonAndTheChosenServer) {
    // Must exist before the reply is built, because its port goes into the record. It stays alive
    // to the end of the test to answer the ping.
    auto server = nettest::ScriptedServer::Node();
    Start();
    ASSERT_TRUE(
        Deliver("clientData",
                Json{{"clusters", {Cluster("127.0.0.1", std::to_string(server->port())), Cluster("not-an-ip", "1")}}}));
    ASSERT_EQ(Buttons().size(), 2u);
    // Chosen before the ping is awaited, so the result has to reach currentServer through the
    // shared record.
    Buttons()[0]->ChooseServer();
    ServerData* reachable = Buttons()[0];
    // The answer comes over a real socket, so frames are pumped until the text is filled in; the
    // checks below depend on it.
    ASSERT_TRUE(PumpUntil([&] { return !reachable->server->ping.empty(); }));

    // The measured time varies, so only its form is checked. The whole text must match: "server
    // ping: 12" passes, "server ping: 12 ms" does not.
    const std::regex ping("server ping: [0-9]+");
    EXPECT_TRUE(std::regex_match(reachable->server->ping, ping)) << reachable->server->ping;
    EXPECT_EQ(reachable->server->city, reachable->server->ping);
    EXPECT_EQ(reachable->ping_text->text, reachable->server->ping);
    EXPECT_EQ(data().currentServer->city, reachable->server->ping) << "a later ping shows on the chosen server";

    RunFor(0.5f);
    EXPECT_EQ(Buttons()[1]->server->ping, "") << "an unreachable server keeps the template's text";
    EXPECT_EQ(Buttons()[1]->ping_text->text, "");
}
