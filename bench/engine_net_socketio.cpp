// Our Socket.IO client against the test server: events received and handed out per second, and
// the round trip of an event the server answers, side by side with the npm socket.io-client
// measured the same way against the same server in the same run.
#include <benchmark/benchmark.h>

#include "support/ScriptedServer.h"
#include "engine/net/SocketIOClient.h"
#include "engine/services/Log.h"

#include <algorithm>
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

// A client connected to the server, pumped by spinning on Update as a fast frame loop would.
std::unique_ptr<SocketIOClient> Connected(const ScriptedServer& server) {
    auto client = std::make_unique<SocketIOClient>(server.Address());
    client->Init();
    client->Start();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!client->IsAlive()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("cannot connect");
        client->Update();
    }
    return client;
}

// Asks for BurstEvents events and hands them all out; `got` is what the "tick" handler counts.
void Burst(SocketIOClient& client, long long& got) {
    static const Json request = {{"count", std::to_string(BurstEvents)}};
    got = 0;
    client.Emit("burst", request);
    while (got < BurstEvents) client.Update();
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
        while (!answered) client->Update();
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

}  // namespace

BENCHMARK_MAIN();
