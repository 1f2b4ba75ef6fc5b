// The agents step of one frame with 200 agents walking long paths over a 200 x 200 map with
// obstacles. Agents that arrive are sent on again outside the timing.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <random>
#include <vector>

namespace {

// Ground and obstacles go in before Build, and the agents are placed on the finished mesh;
// obstacles, starts and destinations all come from one generator with a fixed seed. The loop calls
// AgentsStep directly instead of running scene frames, so the figure holds nothing else of a
// frame. After each step, agents left without a path get a new destination, which keeps the load
// up however long the benchmark runs.
void AgentsStep200Agents(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    engine::Time::Reset();
    engine::Scene scene;
    auto& world = scene.GetOrAddSystem<engine::NavMeshWorld>();
    world.AddGroundRect({0, 0, 0}, 200, 200);
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> pos(-90, 90), size(2, 8), turn(0, 90);
    for (int i = 0; i < 60; ++i)
        world.AddObstacleBox({pos(rng), 1, pos(rng)}, {size(rng), 2, size(rng)}, engine::Quaternion::Euler(0, turn(rng), 0));
    if (!world.Build()) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    auto sendOn = [&](engine::NavMeshAgent* a) {
        // Gives up after ten refused destinations, so an agent may stay without a path for a step;
        // the loop below then tries it again.
        for (int tries = 0; tries < 10 && !a->SetDestination({pos(rng), 0, pos(rng)}); ++tries) {
        }
    };
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* o = scene.CreateObject("agent");
        auto* a = o->AddComponent<engine::NavMeshAgent>();
        // A refused point leaves the agent unplaced, so new points are drawn until Warp accepts
        // one, before any destination is set.
        while (!a->Warp({pos(rng), 0, pos(rng)})) {
        }
        sendOn(a);
        agents.push_back(a);
    }
    long corners = 0;
    // Counted once, before the first step, so corners_per_path describes the first set of paths
    // and not the later ones.
    for (auto* a : agents) corners += static_cast<long>(a->pathCorners().size());
    for (auto _ : state) {
        world.AgentsStep(scene, 0.02f);
        state.PauseTiming();
        for (auto* a : agents)
            if (!a->hasPath()) sendOn(a);
        state.ResumeTiming();
    }
    state.counters["agents"] = static_cast<double>(agents.size());
    state.counters["corners_per_path"] = static_cast<double>(corners) / static_cast<double>(agents.size());
}
BENCHMARK(AgentsStep200Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
