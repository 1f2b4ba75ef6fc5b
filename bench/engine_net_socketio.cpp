// Our Socket.IO client against the test server: events received and handed out per second, and
// the round trip of an event the server answers, side by side with the npm socket.io-client
// measured the same way against the same server in the same run.
#include <benchmark/benchmark.h>

#include "support/ScriptedServer.h"
#include "engine/net/SocketIOClient.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Json;
using engine::SocketIOClient;
using nettest::ScriptedServer;

constexpr int BurstEvents = 10000;

std::unique_ptr<SocketIOClient> Connected(const ScriptedServer& server);
void Burst(SocketIOClient& client, long long& got);

// One server for the whole run, warmed up first (its JIT) so that whichever client is measured
// first is not at a disadvantage.
ScriptedServer& Server() {
    static std::unique_ptr<ScriptedServer> server = [] {
        engine::Log::SetLevel(engine::Log::Level::Warn);
        auto s = ScriptedServer::Node({"--batch-writes"});
        s->Command({{"cmd", "record"}, {"on", false}});
        s->Command({{"cmd", "answer"}, {"event", "burst"}, {"reply", "tick"}, {"burst", true}});
        s->Command({{"cmd", "answer"}, {"event", "echo"}, {"reply", "echo"}, {"echo", true}});
        return s;
    }();
    static const bool warm = [] {
        auto client = Connected(*server);
        long long got = 0;
        client->On("tick", [&](const Json&) { ++got; });
        for (int i = 0; i < 10; ++i) Burst(*client, got);
        return true;
    }();
    (void)warm;
    return *server;
}

// A client connected to the server. The benchmark has nothing to do between events, so it sleeps
// on the client's queue instead of spinning on Update (which would take a core from the server).
std::unique_ptr<SocketIOClient> Connected(const ScriptedServer& server) {
    auto client = std::make_unique<SocketIOClient>(server.Address());
    client->Init();
    client->Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!client->IsAlive()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cannot connect");
        client->WaitForEvents(std::chrono::milliseconds(100));
        client->Update();
    }
    return client;
}

// Asks for BurstEvents events and hands them all out; `got` is what the "tick" handler counts.
void Burst(SocketIOClient& client, long long& got) {
    static const Json request = {{"count", std::to_string(BurstEvents)}};
    got = 0;
    client.Emit("burst", request);
    while (got < BurstEvents) {
        client.WaitForEvents(std::chrono::seconds(1));
        client.Update();
    }
}

void BM_OurClient_ReceiveAndDispatch(benchmark::State& state) {
    auto client = Connected(Server());
    long long got = 0;
    client->On("tick", [&](const Json&) { ++got; });
    for (auto _ : state) Burst(*client, got);
    state.counters["events/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * BurstEvents, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OurClient_ReceiveAndDispatch)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OurClient_RoundTrip(benchmark::State& state) {
    auto client = Connected(Server());
    bool answered = false;
    client->On("echo", [&](const Json&) { answered = true; });
    std::vector<double> micros;
    micros.reserve(100000);
    long long seq = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        answered = false;
        client->Emit("echo", {{"seq", std::to_string(seq++)}});
        while (!answered) {
            client->WaitForEvents(std::chrono::seconds(1));
            client->Update();
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double p) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(micros.size() * p))]; };
    state.counters["p50_us"] = at(0.50);
    state.counters["p99_us"] = at(0.99);
}
BENCHMARK(BM_OurClient_RoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One run of the Node client; its own figures are the counters.
void BM_NodeClient(benchmark::State& state) {
    std::string command;
    for (const std::string& part : {nettest::FindOnPath("node"), (nettest::ServerDir() / "bench_client.js").string()}) {
        command.append("'").append(part).append("' ");
    }
    command.append("--port ").append(std::to_string(Server().port()));
    command.append(" --events ").append(std::to_string(BurstEvents)).append(" --bursts 5 --rounds 5000");
    Json figures;
    for (auto _ : state) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) throw std::runtime_error("cannot start the node client");
        std::string out;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
        if (::pclose(pipe) != 0 || out.empty()) {
            state.SkipWithError("the node client failed");
            return;
        }
        figures = Json::parse(out);
    }
    state.counters["events/s"] = figures["eventsPerSecond"].get<double>();
    state.counters["p50_us"] = figures["p50Us"].get<double>();
    state.counters["p99_us"] = figures["p99Us"].get<double>();
}
BENCHMARK(BM_NodeClient)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Both clients against the stock server (a write per frame, as a real server without batching),
// taking turns so that a change in the machine's load falls on both: each turn our client runs
// `TurnBursts` bursts, then the Node client (kept connected between its turns) runs as many.
// The figure is our events per second over the Node client's, turn by turn.
void BM_TakingTurns_StockServer(benchmark::State& state) {
    constexpr int Turns = 20;
    constexpr int TurnBursts = 3;
    engine::Log::SetLevel(engine::Log::Level::Warn);
    auto server = ScriptedServer::Node();
    server->Command({{"cmd", "record"}, {"on", false}});
    server->Command({{"cmd", "answer"}, {"event", "burst"}, {"reply", "tick"}, {"burst", true}});
    ScriptedServer node({nettest::FindOnPath("node"), (nettest::ServerDir() / "bench_client.js").string(), "--port",
                         std::to_string(server->port()), "--events", std::to_string(BurstEvents), "--serve"});
    auto client = Connected(*server);
    long long got = 0;
    client->On("tick", [&](const Json&) { ++got; });
    for (int i = 0; i < 3; ++i) Burst(*client, got);

    std::vector<double> ours, theirs, ratios;
    for (auto _ : state) {
        for (int turn = 0; turn < Turns; ++turn) {
            const auto start = std::chrono::steady_clock::now();
            for (int b = 0; b < TurnBursts; ++b) Burst(*client, got);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ours.push_back(TurnBursts * BurstEvents / seconds);
            const Json figures = node.Command({{"bursts", TurnBursts}}, std::chrono::seconds(60));
            theirs.push_back(figures["eventsPerSecond"].get<double>());
            ratios.push_back(ours.back() / theirs.back());
        }
    }
    state.counters["ours_events/s"] = Median(ours);
    state.counters["node_events/s"] = Median(theirs);
    state.counters["ratio_median"] = Median(ratios);
    state.counters["ratio_min"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_max"] = *std::max_element(ratios.begin(), ratios.end());
}
BENCHMARK(BM_TakingTurns_StockServer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
