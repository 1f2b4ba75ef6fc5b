/*
 * Runs two live clients against one game server and checks that a chat line said by one appears in
 * the right bubble on both. Each Player owns a client and an authorization server, and both
 * authorization servers give out the address of the same game server. SetUp brings the players
 * into the world one after the other and then pushes both characters, after which each client must
 * hold two bubbles. The tests speak through Say and poll through WhenShown, because a line needs
 * time to reach the other client.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "Eventually.h"
#include "ScriptedServer.h"
#include "TempDir.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"

using nettest::ScriptedServer;
using Json = nlohmann::ordered_json;

namespace {

const std::string kSlot0 = "/UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label";
const std::string kBubbles = "/UI/canvasGame/moduleChatParent";

// One chat bubble as `dump` lists it.
struct Bubble {
    bool shown = false;
    std::string nickname, message;
    bool markupInterpreted = false;  // either text displays other than it reads
};

// One player: a client of its own, signed in by an authorization server of its own that lists the
// shared game server and gives the account one character, `name`.
class Player {
public:
    // The order matters: the save is written and the server's answers are set before the client
    // starts, so it cannot read a half-made save or ask a server that has no reply yet.
    Player(const std::string& name, const std::string& dataDir, ScriptedServer& game, const std::string& workDir)
        : name_(name), auth_(ScriptedServer::Node()) {
        engine::Prefs::Open(dataDir);
        engine::Credentials::Open(dataDir);
        engine::Prefs::SetString("local_data_license", "true");
        engine::Prefs::SetString("settings_language", "en");
        engine::Prefs::Save();
        engine::Prefs::Close();
        // The one entry in the server list carries the shared game server's port, which is how two
        // separately signed-in players end up in the same world.
        Answer("clientData", "clientData",
               Json{{"clusters", {{{"ip", "127.0.0.1"}, {"port", std::to_string(game.port())}, {"status", "online"}}}},
                    {"current_version", "0"}});
        Answer("authorization", "authorization",
               Json{{"login", Login()}, {"password", "secret1"}, {"token", "tok-" + name},
                    {"characters", {Record()}}});
        client_ = std::make_unique<LiveClient>(
            std::vector<std::string>{"--headless", "--data-dir", dataDir, "--server",
                                     "127.0.0.1:" + std::to_string(auth_->port()), "--realtime", "--clock",
                                     "2026-01-02T03:04:05Z"},
            workDir);
    }

    const std::string& name() const { return name_; }
    std::string Login() const { return "walker" + name_; }
    // The character as the servers describe it, standing at the origin.
    Json Record() const {
        // Used both for the account's character list and for the game server's push, so the two
        // servers describe the same character.
        return Json{{"name", name_}, {"skin", "texture_skin_01"}, {"location", "map_10"}, {"status", "idle"},
                    {"posx", "0"}, {"posy", "0"}, {"posz", "0"}, {"rotx", "0"}, {"roty", "0"}, {"rotz", "0"}};
    }

    // "" when the command answered ok; otherwise the command with its answer and the client's log.
    std::string Do(const std::string& command) {
        const std::string answer = client_->Ask(command, std::chrono::seconds(40));
        // A plain text search, so it depends on the client writing the pair without a space after
        // the colon.
        if (answer.find("\"ok\":true") != std::string::npos) return "";
        return command + " -> " + answer + "\n" + client_->StderrText();
    }

    std::string EnterTheWorld() {
        // The literals are wrapped in std::string because a braced list in a range-for needs a
        // single element type, and some of the entries are built by concatenation.
        for (const std::string& command :
             {std::string("until panelAuthorization shown 10"), std::string("tap buttonSelectedServer"),
              std::string("until button_server_data shown 10"), std::string("tap button_server_data"),
              std::string("until panelAuthorization shown 2"), "type menuInputLogin " + Login(),
              std::string("type menuInputPassword secret1"), std::string("tap buttonSignIn"),
              "until " + kSlot0 + " text=" + name_ + " 10", std::string("wait 0.2"), std::string("tap startButton"),
              std::string("until moduleLoadWorld hidden 10")})
            if (std::string failure = Do(command); !failure.empty()) return failure;
        return "";
    }

    // The bubbles in creation order: the player's own first (made at world entry), then those of the
    // other players' avatars.
    std::vector<Bubble> Bubbles() {
        // Builds the list from the order of the dump: a chatBox line opens a new bubble, and the
        // nickname and message lines after it fill in the latest one.
        std::vector<Bubble> bubbles;
        if (!client_->Send("dump " + kBubbles)) return bubbles;
        while (std::optional<std::string> line = client_->ReadLine(std::chrono::seconds(20))) {
            const Json entry = Json::parse(*line, nullptr, false);
            // The line with "ok" closes the dump. Reading up to it matters, as it would otherwise
            // be left over for the next command to take as its own answer.
            if (entry.is_discarded() || entry.contains("ok")) break;
            const std::string path = entry.value("path", "");
            // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole
            // path is the leaf.
            const std::string leaf = path.substr(path.rfind('/') + 1);
            if (leaf == "chatBox") {
                bubbles.push_back({entry.value("active", false), "", "", false});
            } else if (!bubbles.empty() && (leaf == "nickname" || leaf == "message")) {
                (leaf == "nickname" ? bubbles.back().nickname : bubbles.back().message) = entry.value("text", "");
                // Or-ed in, so a plain message read after a marked-up nickname does not clear the
                // flag.
                bubbles.back().markupInterpreted |= entry.contains("shows");
            }
        }
        return bubbles;
    }

    // Opens the chat with Return, types the line and sends it with Return.
    std::string Say(const std::string& line) {
        // Return is released once the input is open, so that the second "down" is a new press,
        // which sends the line. The last release leaves the key up for the next call.
        for (const std::string& command : {std::string("key return down"), std::string("until inputChat shown 5"),
                                           std::string("key return up"), "type inputChat " + line,
                                           std::string("key return down"), std::string("until inputChat hidden 5"),
                                           std::string("key return up")})
            if (std::string failure = Do(command); !failure.empty()) return failure;
        return "";
    }

private:
    void Answer(const std::string& event, const std::string& reply, const Json& data) {
        ASSERT_TRUE(auth_->Command({{"cmd", "answer"}, {"event", event}, {"reply", reply}, {"data", data}})["ok"]);
    }

    // Members are destroyed in reverse order, so the client goes before the authorization server
    // it was started with.
    std::string name_;
    std::unique_ptr<ScriptedServer> auth_;
    std::unique_ptr<LiveClient> client_;
};

}  // namespace

class ChatJourneys : public ::testing::Test {
protected:
    // Both players in the world, each told of the other by the game server.
    void SetUp() override {
        game = ScriptedServer::Node();
        alder = std::make_unique<Player>("Alder", dir / "alder", *game, dir.str());
        birch = std::make_unique<Player>("Birch", dir / "birch", *game, dir.str());
        ASSERT_EQ(alder->EnterTheWorld(), "");
        ASSERT_EQ(birch->EnterTheWorld(), "");
        game->WaitFor("event", 1);
        ASSERT_TRUE(game->Command({{"cmd", "push"},
                                   {"event", "updateCharacters"},
                                   {"data", {{"characters", {alder->Record(), birch->Record()}}}}})["ok"]);
        // Two bubbles are the player's own and one for the other's avatar. The pushed list also
        // names the receiving player, who must not get another bubble from it.
        for (Player* p : {alder.get(), birch.get()})
            ASSERT_TRUE(Eventually([p] { return p->Bubbles().size() == 2; }, std::chrono::seconds(30)))
                << p->name() << " never saw the other player";
    }

    // Waits until `player`'s bubble `index` shows `message`; the bubbles as they were then.
    std::vector<Bubble> WhenShown(Player& player, size_t index, const std::string& message) {
        // Kept outside the lambda so that the last poll survives it. The outcome of the wait is
        // not reported: after 30 seconds without a match the latest bubbles are returned, and the
        // caller's checks show what differs. Callers therefore check the size before they index.
        std::vector<Bubble> bubbles;
        Eventually(
            [&] {
                bubbles = player.Bubbles();
                // The size is tested first, since the avatar's bubble at index 1 may not exist
                // yet.
                return bubbles.size() > index && bubbles[index].shown && bubbles[index].message == message;
            },
            std::chrono::seconds(30));
        return bubbles;
    }

    // The chat lines the game server heard.
    std::vector<Json> LinesHeard() {
        std::vector<Json> lines;
        for (const Json& r : game->Received())
            if (r.value("type", "") == "event" && r.value("event", "") == "chatMessage") lines.push_back(r["args"][0]);
        return lines;
    }

    // Destroyed in reverse order: the players first, then the game server they use, and last the
    // folder that holds their data.
    TempDir dir;
    std::unique_ptr<ScriptedServer> game;
    std::unique_ptr<Player> alder, birch;
};

TEST_F(ChatJourneys, ALineTypedByOneShowsInABubbleAboveItsSpeakerOnBoth) {
    ASSERT_EQ(alder->Say("hello from the ridge"), "");

    // Alder's own bubble, the first of Alder's client; on Birch's, that of Alder's avatar.
    const auto onAlder = WhenShown(*alder, 0, "hello from the ridge");
    // Fatal, because the lines below index both bubbles.
    ASSERT_EQ(onAlder.size(), 2u);
    EXPECT_TRUE(onAlder[0].shown);
    EXPECT_EQ(onAlder[0].nickname, "Alder");
    EXPECT_FALSE(onAlder[1].shown) << "Birch said nothing";

    const auto onBirch = WhenShown(*birch, 1, "hello from the ridge");
    ASSERT_EQ(onBirch.size(), 2u);
    EXPECT_TRUE(onBirch[1].shown);
    EXPECT_EQ(onBirch[1].nickname, "Alder");
    EXPECT_FALSE(onBirch[0].shown) << "Birch's own bubble stays hidden";

    const auto heard = LinesHeard();
    ASSERT_EQ(heard.size(), 1u);
    // Objects of ordered_json keep their keys in sequence and compare that way, so this also
    // requires "name" to come before "msg".
    EXPECT_EQ(heard[0], (Json{{"name", "Alder"}, {"msg", "hello from the ridge"}}));
}

TEST_F(ChatJourneys, ALineHoldingColourMarkupShowsTheMarkupAsText) {
    const std::string line = "<color=red>wolves</color> behind you";
    ASSERT_EQ(birch->Say(line), "");

    // The wait compares the message with the raw line, tags included, so a client that stripped
    // the markup would never match.
    const auto onBirch = WhenShown(*birch, 0, line);
    ASSERT_EQ(onBirch.size(), 2u);
    EXPECT_EQ(onBirch[0].nickname, "Birch");
    EXPECT_FALSE(onBirch[0].markupInterpreted);

    // Index 1 here, because on Alder's client Birch is the avatar and Alder's own bubble comes
    // first.
    const auto onAlder = WhenShown(*alder, 1, line);
    ASSERT_EQ(onAlder.size(), 2u);
    EXPECT_EQ(onAlder[1].message, line);
    EXPECT_FALSE(onAlder[1].markupInterpreted) << "shown as typed, not coloured";
}
