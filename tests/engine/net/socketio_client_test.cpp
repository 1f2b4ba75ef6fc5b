/*
 * Runs a real SocketIOClient against a scripted server and checks both ends. A test sends the
 * server commands, pumps the client until a condition holds, and then compares what the handlers
 * and the status log collected with what the server recorded. Handlers and statuses run inside the
 * pumping, on the test's own thread, so nothing reaches them while a test merely waits on the
 * server. The usual order is Begin, register handlers, then start; Init empties the handler table,
 * so anything registered before it is lost.
 */
#include <gtest/gtest.h>

#include "ClientPump.h"
#include "ScriptedServer.h"
#include "engine/net/SocketIOClient.h"

#include <thread>

using engine::Json;
using engine::SocketIOClient;
using Kind = engine::SocketIOStatus::Kind;
using namespace nettest;

namespace {

// Makes the server reply to `event` with `reply`. With `echo` set the reply carries the data it
// received, so one exchange checks both directions.
Json Answer(const std::string& event, const std::string& reply) {
    return {{"cmd", "answer"}, {"event", event}, {"reply", reply}, {"echo", true}};
}

Json Push(const std::string& event, Json data = Json::object()) {
    return {{"cmd", "push"}, {"event", event}, {"data", std::move(data)}};
}

// A server and a client connected to it, with the client's statuses logged.
class SocketIOClientTest : public ::testing::Test {
protected:
    // Init comes before the status log is attached, and tests add their handlers after this call,
    // because Init clears what was registered. Commands for the server can be given as soon as
    // this returns, before the client starts.
    void Begin(std::vector<std::string> serverArgs = {}, engine::SocketIOOptions options = QuickReconnect()) {
        server = ScriptedServer::Node(std::move(serverArgs));
        client = std::make_unique<SocketIOClient>(server->Address(), options);
        client->Init();
        statuses.Attach(*client);
    }

    // A failed assertion in here leaves only the helper, not the calling test, which then goes on
    // with its next statement.
    void StartAndWaitUntilAlive() {
        client->Start();
        WaitUntilConnectedAgain();
    }

    // Until the client is alive and has reported it (the report comes in a later Update).
    void WaitUntilConnectedAgain() {
        // Counting from the present number keeps an earlier connection from satisfying the wait:
        // after a first connect the count is 1 and must reach 2. Call this before the new
        // Connected status has been handed out, or it waits for yet another one.
        const int before = statuses.Count(Kind::Connected);
        ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsAlive() && statuses.Count(Kind::Connected) > before; }))
            << "never connected";
    }

    // Registers a handler that keeps what `event` brings.
    std::vector<Json>& Collect(const std::string& event) {
        // The handler and the caller both keep this reference. That works because a std::map does
        // not move its elements when further events are added.
        auto& list = collected[event];
        client->On(event, [&list](const Json& data) { list.push_back(data); });
        return list;
    }

    bool PumpUntilCount(const std::vector<Json>& list, std::size_t n, std::chrono::milliseconds t = 30s) {
        return PumpUntil(*client, [&] { return list.size() >= n; }, t);
    }

    std::unique_ptr<ScriptedServer> server;
    std::unique_ptr<SocketIOClient> client;
    StatusLog statuses;
    std::map<std::string, std::vector<Json>> collected;
};

TEST_F(SocketIOClientTest, EventsGoBothWaysWithKeysInInsertionOrderOnTheMainThread) {
    Begin();
    server->Command(Answer("hello", "welcome"));
    auto& welcome = collected["welcome"];
    std::vector<std::thread::id> threads;
    // Registered by hand instead of through Collect, since the thread that runs the handler has to
    // be recorded as well.
    client->On("welcome", [&](const Json& data) {
        welcome.push_back(data);
        threads.push_back(std::this_thread::get_id());
    });
    StartAndWaitUntilAlive();
    ASSERT_EQ(statuses.Count(Kind::Connected), 1);

    Json message;
    message["zeta"] = "1";
    message["alpha"] = "2.5";
    message["mid"] = "Ann";
    message["list"] = "a,b;c";
    client->Emit("hello", message);

    ASSERT_TRUE(PumpUntilCount(welcome, 1));
    // Comparing the dumped text checks the order of the keys along with their values; the keys are
    // not in alphabetical order, so sorting anywhere on the way would show.
    EXPECT_EQ(welcome[0].dump(), message.dump());
    EXPECT_EQ(threads[0], std::this_thread::get_id());

    const Json received = server->WaitFor("event", 1);
    const Json& event = received.back();
    EXPECT_EQ(event["event"], "hello");
    EXPECT_EQ(event["args"].size(), 1u);
    EXPECT_EQ(event["args"][0].dump(), message.dump());

    auto& news = Collect("news");
    Json pushed;
    pushed["second"] = "2";
    pushed["first"] = "1";
    pushed["nested"] = {{"y", "1"}, {"x", "0"}};
    server->Command(Push("news", pushed));
    ASSERT_TRUE(PumpUntilCount(news, 1));
    EXPECT_EQ(news[0].dump(), R"({"second":"2","first":"1","nested":{"y":"1","x":"0"}})");
}

TEST_F(SocketIOClientTest, AServerNameIsResolved) {
    Begin();
    // Begin has already initialised the client with the server's own address, so the address is
    // changed and Init run again, after which the status log has to be attached anew.
    client->SetAddress("ws://localhost:" + std::to_string(server->port()) + "/socket.io/?EIO=4&transport=websocket");
    client->Init();
    statuses.Attach(*client);
    StartAndWaitUntilAlive();
}

TEST_F(SocketIOClientTest, AnEventNameWithACyrillicLetterRoundTripsExactly) {
    // The two bytes D1 81 look like a Latin "c" on screen. The "i" that follows is no hex digit,
    // so it ends the escape and stays a letter of its own.
    const std::string cyrillic = "configSo\xd1\x81ial";  // U+0441 as its ninth letter
    const std::string latin = "configSocial";
    ASSERT_NE(cyrillic, latin);
    Begin();
    server->Command(Answer(cyrillic, cyrillic));
    auto& right = Collect(cyrillic);
    // Listening for the lookalike name too shows that the names are compared byte by byte: `wrong`
    // must stay empty.
    auto& wrong = Collect(latin);
    StartAndWaitUntilAlive();

    client->Emit(cyrillic, {{"k", "значение"}});
    ASSERT_TRUE(PumpUntilCount(right, 1));
    EXPECT_EQ(right[0], Json({{"k", "значение"}}));
    EXPECT_TRUE(wrong.empty());
    EXPECT_EQ(server->WaitFor("event", 1).back()["event"].get<std::string>(), cyrillic);
}

TEST_F(SocketIOClientTest, TheConnectionOutlivesSeveralPingIntervals) {
    Begin({"--ping-interval", "200", "--ping-timeout", "200"});
    StartAndWaitUntilAlive();

    bool dropped = false;
    // The condition returns false every time, so the pumping lasts the full 1300 ms, about six
    // ping intervals. `dropped` remembers a loss even if the client has reconnected by the end,
    // which a single check afterwards would miss.
    PumpUntil(*client, [&] {
        dropped = dropped || !client->IsAlive();
        return false;
    }, 1300ms);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(statuses.Count(Kind::Disconnected), 0);

    server->Command(Answer("still", "here"));
    auto& here = Collect("here");
    client->Emit("still", Json::object());
    ASSERT_TRUE(PumpUntilCount(here, 1));
    // One connect and no disconnect on the server's side show that the reply came over the first
    // connection, not over a quick replacement.
    const Json received = server->Received();
    EXPECT_EQ(ScriptedServer::CountOf(received, "connect"), 1);
    EXPECT_EQ(ScriptedServer::CountOf(received, "disconnect"), 0);
}

// The server's ping interval and time-out are short, so the client's own timer, not the far larger
// bound of the wait, is what finds the silence; the reason it gives says so.
TEST_F(SocketIOClientTest, AServerThatStopsPingingIsSeenDeadByThePingTimeout) {
    Begin({"--ping-interval", "200", "--ping-timeout", "200"});
    StartAndWaitUntilAlive();

    server->Command({{"cmd", "silence"}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return !client->IsAlive(); }, 30s));

    // The status is waited for separately, because IsAlive turning false does not mean that the
    // report has been handed out yet.
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::Disconnected) == 1; }));
    EXPECT_EQ(statuses.Last(Kind::Disconnected)->detail, "ping timeout");
    EXPECT_TRUE(statuses.Last(Kind::Disconnected)->reconnecting);

    // The server still takes new connections, so the client is back by itself.
    WaitUntilConnectedAgain();
    EXPECT_EQ(statuses.Count(Kind::Connected), 2);
}

TEST_F(SocketIOClientTest, AServerKickIsReportedAndEndsTheSession) {
    Begin();
    StartAndWaitUntilAlive();

    // A disconnect sent by the server is final, unlike a lost connection: `reconnecting` is false
    // and the client stays down until Start is called again.
    server->Command({{"cmd", "kick"}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::Disconnected) == 1; }));
    EXPECT_FALSE(client->IsAlive());
    EXPECT_EQ(statuses.Last(Kind::Disconnected)->detail, "io server disconnect");
    EXPECT_FALSE(statuses.Last(Kind::Disconnected)->reconnecting);

    PumpFor(*client, 400ms);  // several reconnection delays
    EXPECT_EQ(ScriptedServer::CountOf(server->Received(), "connect"), 1);
    EXPECT_FALSE(client->IsAlive());

    client->Start();  // a new start connects again
    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsAlive(); }));
}

TEST_F(SocketIOClientTest, ARefusedConnectIsReportedAndNotRetried) {
    Begin();
    // Given before Start, so that the very first connect meets the refusal.
    server->Command({{"cmd", "refuse"}, {"message", "server full"}});
    client->Start();
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::ConnectError) == 1; }));
    EXPECT_EQ(statuses.Last(Kind::ConnectError)->detail, "server full");
    EXPECT_FALSE(statuses.Last(Kind::ConnectError)->reconnecting);
    EXPECT_FALSE(client->IsAlive());

    // Leaves a retry enough time to show itself; the count of errors must still be 1 afterwards.
    PumpFor(*client, 400ms);
    EXPECT_EQ(statuses.Count(Kind::ConnectError), 1);
    EXPECT_EQ(statuses.Count(Kind::Connected), 0);
}

TEST_F(SocketIOClientTest, AServerRestartedOnTheSamePortIsReconnectedToAndGetsTheEmitsMadeMeanwhile) {
    Begin();
    StartAndWaitUntilAlive();
    // Kept now because `server` is replaced below, and the new process must listen on the same
    // port for the client to find it.
    const int port = server->port();

    server->Kill();
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::Disconnected) == 1; }));
    EXPECT_TRUE(statuses.Last(Kind::Disconnected)->reconnecting);
    EXPECT_FALSE(client->IsAlive());

    // Nothing listens now: the attempts fail and go on.
    for (int i = 0; i < 3; ++i) client->Emit("queued", {{"n", std::to_string(i)}});
    // A second failure proves that the client goes on trying after the first one. The emits above
    // are made before that, while it has no connection, and have to survive these failed attempts.
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::ConnectError) >= 2; }));
    EXPECT_TRUE(statuses.Last(Kind::ConnectError)->reconnecting);

    server = ScriptedServer::Node({"--port", std::to_string(port)});
    WaitUntilConnectedAgain();
    EXPECT_EQ(statuses.Count(Kind::Connected), 2);

    const Json received = server->WaitFor("event", 3);
    std::vector<std::string> order;
    // The server's log also holds records that are not events, such as connects, so those are
    // skipped. Joining name and number gives "queued0" for the first emit.
    for (const auto& r : received) {
        if (r["type"] == "event") order.push_back(r["event"].get<std::string>() + r["args"][0]["n"].get<std::string>());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"queued0", "queued1", "queued2"}));
}

TEST_F(SocketIOClientTest, AThousandEventsPushedInABurstArriveInOrderOnTheMainThread) {
    Begin();
    auto& ticks = Collect("tick");
    bool offThread = false;
    const auto main = std::this_thread::get_id();
    // This replaces the handler that Collect registered. Both append to `ticks`, so if both ran,
    // 1000 pushes would leave 2000 entries.
    client->On("tick", [&](const Json& data) {
        ticks.push_back(data);
        offThread = offThread || std::this_thread::get_id() != main;
    });
    StartAndWaitUntilAlive();

    // With a `count` the server sends the event that many times and adds the running number to the
    // data as the text `i`, from "0" to "999".
    server->Command({{"cmd", "push"}, {"event", "tick"}, {"count", 1000}, {"data", {{"kind", "burst"}}}});
    ASSERT_TRUE(PumpUntilCount(ticks, 1000));
    // Gives surplus or repeated events a chance to arrive before the exact size is checked.
    PumpFor(*client, 20ms);
    ASSERT_EQ(ticks.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(ticks[i]["i"], std::to_string(i));
        ASSERT_EQ(ticks[i]["kind"], "burst");
    }
    EXPECT_FALSE(offThread);
}

TEST_F(SocketIOClientTest, StopThenInitForANewAddressLeavesExactlyTheNewHandlers) {
    Begin();
    auto second = ScriptedServer::Node();
    int oldCalls = 0;
    client->On("shared", [&](const Json&) { ++oldCalls; });
    client->On("oldOnly", [&](const Json&) { ++oldCalls; });
    StartAndWaitUntilAlive();

    // Received but not yet handed out when the client stops: never delivered.
    server->Command(Push("shared"));
    server->Command(Push("oldOnly"));
    // WaitForEvents reports waiting events without running handlers, so `oldCalls` is still 0 when
    // Stop discards them. PumpUntil would have delivered them.
    ASSERT_TRUE(client->WaitForEvents(30s)) << "nothing arrived";
    client->Stop();
    EXPECT_FALSE(client->IsAlive());
    client->Update();
    EXPECT_EQ(oldCalls, 0);
    server->WaitFor("disconnect", 1);

    client->SetAddress(second->Address());
    client->Init();
    EXPECT_TRUE(client->RegisteredEvents().empty());
    statuses.Attach(*client);
    auto& shared = Collect("shared");
    auto& fresh = Collect("newOnly");
    // The names come back sorted, not in order of registration, since `shared` was added first.
    // The attached status log does not appear among them.
    EXPECT_EQ(client->RegisteredEvents(), (std::vector<std::string>{"newOnly", "shared"}));
    StartAndWaitUntilAlive();

    second->Command(Push("shared"));
    second->Command(Push("oldOnly"));
    // Pushed last on purpose: events arrive in order, so once this one is in, the two before it
    // have been dealt with and their counts can be checked without a further wait.
    second->Command(Push("newOnly"));
    ASSERT_TRUE(PumpUntilCount(fresh, 1));
    EXPECT_EQ(shared.size(), 1u);
    EXPECT_EQ(oldCalls, 0);
    // The first server saw a single connect, so the second start went to the new address alone.
    EXPECT_EQ(ScriptedServer::CountOf(server->Received(), "connect"), 1);
}

TEST_F(SocketIOClientTest, AHandlerThatStopsOrReinitialisesTheClientEndsTheRound) {
    Begin();
    int calls = 0;
    client->On("tick", [&](const Json&) {
        ++calls;
        client->Init();  // replaces the table, this very handler included
    });
    StartAndWaitUntilAlive();
    server->Command({{"cmd", "push"}, {"event", "tick"}, {"count", 5}});
    // Most likely all five wait in one round; those after the first are never handed out,
    // whichever round they are in, since their session is gone.
    ASSERT_TRUE(client->WaitForEvents(30s)) << "nothing arrived";
    ASSERT_TRUE(PumpUntil(*client, [&] { return calls == 1; }));
    // Time in which the other four events would be handed out if they were still kept.
    PumpFor(*client, 100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(client->RegisteredEvents().empty());
}

TEST_F(SocketIOClientTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    Begin();
    auto& after = Collect("after");
    // Push sends an empty object by default, so `at` throws inside the handler. The event "after"
    // is sent behind it and arrives only if the exception did not stop the handing out.
    client->On("bad", [](const Json& data) { (void)data.at("missing").get<std::string>(); });
    StartAndWaitUntilAlive();
    server->Command(Push("bad"));
    server->Command(Push("after"));
    ASSERT_TRUE(PumpUntilCount(after, 1));
    EXPECT_TRUE(client->IsAlive());
}

TEST_F(SocketIOClientTest, MalformedPacketsAreDroppedAndTheClientRunsOn) {
    Begin();
    auto& after = Collect("after");
    auto& odd = Collect("x");
    StartAndWaitUntilAlive();

    // In these texts a leading 4 is an Engine.IO message and the digit after it the Socket.IO
    // packet type. The list covers broken JSON, unknown types, an empty text, an event without a
    // name or with a number for one, a bad attachment count and a second handshake. The last two
    // address a namespace the client has not joined, so even the disconnect 41 must not end its
    // session.
    for (const char* text : {"42[broken", "4zz", "", "9", "42\"x\"", "42[]", "42[7,{}]", "45x-[\"x\"]",
                             "0{\"sid\":1}", "42[\"x\",{]", "42/other,[\"x\",{}]", "41/other,"}) {
        server->Command({{"cmd", "raw"}, {"text", text}});
    }
    server->Command(Push("after"));
    ASSERT_TRUE(PumpUntilCount(after, 1));
    // Several of the packets carry the name "x", so an empty list means that none of them got
    // through as an event.
    EXPECT_TRUE(odd.empty());
    EXPECT_TRUE(client->IsAlive());
    EXPECT_EQ(statuses.Count(Kind::Disconnected), 0);
    EXPECT_EQ(ScriptedServer::CountOf(server->Received(), "connect"), 1);
}

TEST_F(SocketIOClientTest, WebSocketPingsAreAnsweredAndEngineNoopsIgnored) {
    Begin();
    auto& after = Collect("after");
    StartAndWaitUntilAlive();
    // This is a ping of the WebSocket protocol itself, answered by a pong frame, and separate from
    // the Engine.IO pings sent as text. The "6" sent next is the Engine.IO noop.
    server->Command({{"cmd", "wsPing"}});
    server->WaitFor("wsPong", 1);
    server->Command({{"cmd", "raw"}, {"text", "6"}});
    server->Command(Push("after"));
    ASSERT_TRUE(PumpUntilCount(after, 1));
    EXPECT_TRUE(client->IsAlive());
    EXPECT_EQ(statuses.Count(Kind::Disconnected), 0);
}

TEST_F(SocketIOClientTest, AnEngineCloseFromTheServerIsALostConnection) {
    Begin();
    StartAndWaitUntilAlive();
    // "1" is the Engine.IO close packet. It ends the transport, not the session by the server's
    // decision, so the client reconnects here but not after a kick.
    server->Command({{"cmd", "raw"}, {"text", "1"}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::Disconnected) == 1; }));
    EXPECT_EQ(statuses.Last(Kind::Disconnected)->detail, "transport close");
    EXPECT_TRUE(statuses.Last(Kind::Disconnected)->reconnecting);
    WaitUntilConnectedAgain();
}

TEST_F(SocketIOClientTest, AnEmitOverTheServersMaxPayloadIsDroppedAndTheConnectionKept) {
    Begin({"--max-payload", "1000"});
    server->Command(Answer("small", "ok"));
    auto& ok = Collect("ok");
    StartAndWaitUntilAlive();
    // The blob alone is twice the limit of 1000 that the server announces. The client drops the
    // emit itself: the server records one event, the small one, and no disconnect.
    client->Emit("large", {{"blob", std::string(2000, 'x')}});
    client->Emit("small", {{"n", "1"}});
    ASSERT_TRUE(PumpUntilCount(ok, 1));
    EXPECT_TRUE(client->IsAlive());
    const Json received = server->Received();
    EXPECT_EQ(ScriptedServer::CountOf(received, "disconnect"), 0);
    EXPECT_EQ(ScriptedServer::CountOf(received, "event"), 1);
}

TEST_F(SocketIOClientTest, AFrameOverTheLimitClosesTheConnectionAndTheClientComesBack) {
    Begin();
    auto& big = Collect("big");
    auto& after = Collect("after");
    StartAndWaitUntilAlive();

    // Just under the limit is an ordinary event.
    server->Command({{"cmd", "big"}, {"bytes", 999'000}});
    ASSERT_TRUE(PumpUntilCount(big, 1));
    EXPECT_EQ(big[0]["blob"].get<std::string>().size(), 999'000u);

    // With 999,000 bytes delivered above and 1,100,000 refused here, the limit lies between the
    // two. `big` still holds one entry at the end, so no part of the larger event was handed out.
    server->Command({{"cmd", "big"}, {"bytes", 1'100'000}});
    ASSERT_TRUE(PumpUntil(*client, [&] { return statuses.Count(Kind::Disconnected) == 1; }));
    EXPECT_TRUE(statuses.Last(Kind::Disconnected)->reconnecting);
    server->WaitFor("disconnect", 1);

    ASSERT_TRUE(PumpUntil(*client, [&] { return client->IsAlive(); }));
    server->Command(Push("after"));
    ASSERT_TRUE(PumpUntilCount(after, 1));
    EXPECT_EQ(big.size(), 1u);
}

TEST_F(SocketIOClientTest, AnEventAskingForAnAcknowledgementGetsAnEmptyOne) {
    Begin();
    auto& asked = Collect("asked");
    StartAndWaitUntilAlive();
    // With `ack` set the server asks for an acknowledgement and records the outcome. The handler
    // has no means of answering, so the client replies with an empty argument list.
    server->Command({{"cmd", "push"}, {"event", "asked"}, {"data", {{"q", "1"}}}, {"ack", true}});
    ASSERT_TRUE(PumpUntilCount(asked, 1));
    EXPECT_EQ(asked[0], Json({{"q", "1"}}));
    const Json received = server->WaitFor("ack", 1);
    const Json& ack = received.back();
    EXPECT_TRUE(ack["error"].is_null());
    EXPECT_EQ(ack["args"], Json::array());
}

TEST_F(SocketIOClientTest, BinaryAttachmentsAreConsumedAndDropped) {
    Begin();
    auto& withBlob = Collect("withBlob");
    auto& after = Collect("after");
    StartAndWaitUntilAlive();

    // The JSON part is still delivered when an attachment belongs to it; only the bytes are
    // dropped. Were they not consumed, the packets behind them could not be handled properly.
    server->Command({{"cmd", "push"}, {"event", "withBlob"}, {"data", {{"k", "v"}}}, {"binary", true}});
    server->Command({{"cmd", "rawBinary"}, {"bytes", 10}});  // one that no packet announced
    server->Command(Push("after"));
    ASSERT_TRUE(PumpUntilCount(after, 1));
    ASSERT_EQ(withBlob.size(), 1u);
    EXPECT_EQ(withBlob[0]["k"], "v");
    EXPECT_TRUE(client->IsAlive());
    EXPECT_EQ(ScriptedServer::CountOf(server->Received(), "connect"), 1);
}

TEST_F(SocketIOClientTest, EmitsBeforeTheConnectionAreSentInOrderOnceItIsUp) {
    engine::SocketIOOptions options = QuickReconnect();
    options.pendingEmitLimit = 3;
    Begin({}, options);
    for (int i = 0; i < 5; ++i) client->Emit("early", {{"n", std::to_string(i)}});
    StartAndWaitUntilAlive();
    // Emitted on the live connection, so it must come after what was queued: the three kept emits
    // and this one make the four events waited for.
    client->Emit("late", {{"n", "5"}});

    const Json received = server->WaitFor("event", 4);
    std::vector<std::string> order;
    for (const auto& r : received) {
        if (r["type"] == "event") order.push_back(r["args"][0]["n"].get<std::string>());
    }
    // The oldest two did not fit.
    EXPECT_EQ(order, (std::vector<std::string>{"2", "3", "4", "5"}));
}

TEST_F(SocketIOClientTest, AWaitingConsumerSleepsUntilAnEventArrivesAndUpdateHandsItOut) {
    Begin();
    auto& notes = Collect("note");
    StartAndWaitUntilAlive();

    // Nothing comes: the wait ends with its time-out and nothing to hand out.
    EXPECT_FALSE(client->WaitForEvents(50ms));
    client->Update();
    EXPECT_TRUE(notes.empty());

    // The push arrives while the consumer sleeps (or just before): either way the wait reports it.
    std::thread pusher([this] { server->Command(Push("note", {{"n", "1"}})); });
    const bool woke = client->WaitForEvents(10s);
    // Joined before the assertion, because a failed ASSERT returns at once and destroying a thread
    // that is still joinable ends the whole program.
    pusher.join();
    ASSERT_TRUE(woke);
    client->Update();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0]["n"], "1");

    // A burst: waiting and handing out in turn gets every event, in order, and never waits forever.
    server->Command({{"cmd", "push"}, {"event", "note"}, {"data", Json::object()}, {"count", 300}});
    // 301 is the one note from above plus the burst of 300. The loop does not depend on how many
    // events a single Update hands out.
    while (notes.size() < 301) {
        ASSERT_TRUE(client->WaitForEvents(10s)) << "stuck after " << notes.size() << " events";
        client->Update();
    }
    EXPECT_EQ(notes.back()["i"], "299");
}

TEST(SocketIOClient, WaitingWithoutASessionReturnsAtOnce) {
    SocketIOClient client("", QuickReconnect());
    // The hour makes a mistake plain: a client that slept without a session would hang the test.
    // The second call checks the same after Init and Stop, with no Start between them.
    EXPECT_FALSE(client.WaitForEvents(std::chrono::hours(1)));
    client.Init();
    client.Stop();
    EXPECT_FALSE(client.WaitForEvents(std::chrono::hours(1)));
}

TEST(SocketIOClient, BadAddressesAndMisuseFailSafely) {
    // The constructor takes the address without complaint; the refusal appears only after Start,
    // as a ConnectError status with no retry to follow.
    SocketIOClient client("http://127.0.0.1:1/socket.io/", QuickReconnect());
    client.Emit("dropped", Json::object());  // not initialised: dropped
    client.Update();
    client.Stop();
    EXPECT_FALSE(client.IsAlive());

    StatusLog statuses;
    client.Init();
    statuses.Attach(client);
    client.Start();
    ASSERT_TRUE(PumpUntil(client, [&] { return statuses.Count(Kind::ConnectError) == 1; }));
    EXPECT_EQ(statuses.all[0].detail, "invalid server address");
    EXPECT_FALSE(statuses.all[0].reconnecting);
    client.Stop();
    // A repeated Stop must be harmless.
    client.Stop();

    SocketIOClient manual("", QuickReconnect());
    manual.SetAutoConnect(false);
    manual.Init();
    manual.Start();  // without auto-connect: no attempt, so no status
    StatusLog none;
    // Attaching after Start loses nothing, since statuses are handed out only while the client is
    // pumped.
    none.Attach(manual);
    PumpFor(manual, 50ms);
    EXPECT_TRUE(none.all.empty());
}

}  // namespace
