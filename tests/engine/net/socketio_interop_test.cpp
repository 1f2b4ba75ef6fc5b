/*
 * Holds one whole session between the client and a Python server: a greeting, an event with a
 * reply, a pushed event that wants an ack, idle time across heartbeats, then a stop. The client's
 * handlers only fill local vectors, and PumpUntil drives the client until a condition on them
 * holds, so each stage waits for the one before it. At the end the server's own record of what
 * arrived is compared with what was sent.
 */
#include <gtest/gtest.h>

#include "ClientPump.h"
#include "ScriptedServer.h"
#include "engine/net/SocketIOClient.h"

using engine::Json;
using engine::SocketIOClient;
using Kind = engine::SocketIOStatus::Kind;
using namespace nettest;

// The same client against a second, independent implementation of the protocols.
TEST(SocketIOInterop, TalksToPythonSocketIO) {
    auto server = ScriptedServer::Python({"--ping-interval", "200", "--ping-timeout", "200"});
    SocketIOClient client(server->Address(), QuickReconnect());
    client.Init();
    StatusLog statuses;
    statuses.Attach(client);
    std::vector<Json> welcome, back, asked;
    client.On("welcome", [&](const Json& d) { welcome.push_back(d); });
    client.On("hello_back", [&](const Json& d) { back.push_back(d); });
    client.On("asked", [&](const Json& d) { asked.push_back(d); });
    client.Start();

    ASSERT_TRUE(PumpUntil(client, [&] { return welcome.size() == 1; }));
    // Python writes the Cyrillic text as \u escapes.
    EXPECT_EQ(welcome[0].dump(), R"({"server":"python","greeting":"привет","n":"1"})");

    Json hello;
    hello["login"] = "ann";
    hello["cell"] = "-3;4";
    hello["name"] = "Соня";
    client.Emit("hello", hello);
    ASSERT_TRUE(PumpUntil(client, [&] { return back.size() == 1; }));
    // Comparing dumps checks the order of the keys as well as their values.
    EXPECT_EQ(back[0].dump(), hello.dump());

    server->Command({{"cmd", "push"}, {"event", "asked"}, {"data", {{"q", "1"}}}, {"ack", true}});
    ASSERT_TRUE(PumpUntil(client, [&] { return asked.size() == 1; }));
    const Json acks = server->WaitFor("ack", 1);
    EXPECT_EQ(acks.back()["args"], Json::array());

    // Several of the peer's ping intervals pass with the session up.
    bool dropped = false;
    PumpUntil(client, [&] {
        dropped = dropped || !client.IsAlive();
        // Returning false keeps the pump going for the full second, about five ping intervals. The
        // flag latches, so a short loss followed by a quick reconnect still counts.
        return false;
    }, 1000ms);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(statuses.Count(Kind::Connected), 1);
    EXPECT_EQ(statuses.Count(Kind::Disconnected), 0);

    const Json received = server->Received();
    EXPECT_EQ(ScriptedServer::CountOf(received, "connect"), 1);
    const Json* event = nullptr;
    for (const auto& r : received) {
        // Keeps the last event seen. The pointer refers into received, which must stay alive and
        // unchanged while it is used.
        if (r["type"] == "event") event = &r;
    }
    ASSERT_NE(event, nullptr);
    EXPECT_EQ((*event)["event"], "hello");
    EXPECT_EQ((*event)["args"][0].dump(), hello.dump());

    client.Stop();
    server->WaitFor("disconnect", 1);
}
