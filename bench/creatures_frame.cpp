// 300 live creatures of every species of the default content, built from their templates, on the
// world's navmesh around the player: wolves and fighters chase the player, deer and rabbits flee,
// bears, boars and zombies wander where they can. One frame of 1/60 s without the tick (target:
// under 2 ms), and one run of the one-second tick (target: under 1 ms). Between measures, out of
// the timing, the player is kept alive, the wolves fed (so that no prey dies), every creature
// standing still is sent off again on its own next step, and boars and zombies, which have no
// behaviour of their own, are walked by their agents: each measure carries 300 creatures, nearly
// all on the move.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "gamestate/ManagerData.h"
#include "state/UnitData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/creatures/Zombie.h"
#include "world/map/UnitTemplates.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr int kCreatures = 300;
const int kUnits[] = {10, 11, 12, 13, 14, 15, 16};  // wolf, bear, boar, deer, rabbit, zombie, fighter
const engine::Vector3 kPlayerAt{64, 0, 4};

struct CreatureWorld {
    BenchScene bench;
    std::vector<engine::Ref<Options>> creatures;
    size_t round = 0;

    CreatureWorld() {
        if (!bench.ok()) return;
        tickworld::EnterWorld(std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0)));
        LocalPlayerMovement& player = *LocalPlayerMovement::instance;
        player.ghost->transform()->SetPosition(kPlayerAt);
        player.skin->transform()->SetPosition(kPlayerAt);
        for (int i = 0; i < kCreatures; ++i) {
            const UnitDataRef unit = bench.pack().FindUnit(kUnits[i % 7]);
            const engine::Template* made = unit ? UnitTemplates::Find(unit->prefab) : nullptr;
            if (!made) return;
            engine::GameObject* body = engine::Instantiate(*made);
            // A spiral from 4 to 28 around the player, on the mesh.
            const float angle = static_cast<float>(i) * 0.61f, radius = 4 + 24 * static_cast<float>(i) / kCreatures;
            const engine::Vector3 at = kPlayerAt + engine::Vector3{radius * std::cos(angle), 0, radius * std::sin(angle)};
            auto* options = body->GetComponent<Options>();
            options->config = unit;
            if (!options->agent || !options->agent->Warp(at)) return;
            creatures.emplace_back(options);
        }
        // Started (a wolf rolls its hunger as it starts), then under way.
        for (int i = 0; i < 120; ++i) {
            bench.scene->RunFrame(BenchScene::kFrame);
            KeepMoving();
        }
    }

    bool ok() const { return static_cast<int>(creatures.size()) == kCreatures; }

    // The player kept alive, the wolves fed, and every live creature standing still sent off.
    int KeepMoving() {
        LocalPlayerMovement::instance->character->currentHp = 100;
        ++round;
        int moving = 0;
        for (size_t i = 0; i < creatures.size(); ++i) {
            Options* options = creatures[i].get();
            if (!options || options->isDead) continue;
            if (auto* wolf = options->GetComponent<Wolf>()) wolf->hunger = 1000;
            engine::NavMeshAgent* agent = options->agent.get();
            if (agent && agent->hasPath() && agent->speed > 0) {
                ++moving;
                continue;
            }
            if (auto* wolf = options->GetComponent<Wolf>()) wolf->statMoveTimeCurrent = 100;
            if (auto* bear = options->GetComponent<Bear>()) bear->statMoveTimeCurrent = 100;
            if (auto* deer = options->GetComponent<Deer>()) deer->statMoveTimeCurrent = 100;
            if (auto* rabbit = options->GetComponent<Rabbit>()) rabbit->statMoveTimeCurrent = 100;
            if (agent && (options->GetComponent<Boar>() || options->GetComponent<Zombie>())) {
                const float angle = static_cast<float>(i + round) * 2.3f;
                agent->speed = options->config->walkSpeed;
                agent->SetDestination(agent->transform()->position() + engine::Vector3{8 * std::cos(angle), 0, 8 * std::sin(angle)});
            }
        }
        return moving;
    }

    int Alive() const {
        return static_cast<int>(std::count_if(creatures.begin(), creatures.end(), [](const engine::Ref<Options>& o) {
            return o && !o->isDead;
        }));
    }
};

void CreaturesFrame(benchmark::State& state) {
    CreatureWorld world;
    if (!world.ok()) {
        state.SkipWithError("the creatures could not be placed on the navmesh");
        return;
    }
    engine::Scene& scene = *world.bench.scene;
    double worst = 0, total = 0, movingSum = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The tick runs in its own frame, outside the measure.
        if (ManagerData::questManagerUpdate + BenchScene::kFrame > 1) scene.RunFrame(BenchScene::kFrame);
        movingSum += world.KeepMoving();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene.RunFrame(BenchScene::kFrame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
        ++frames;
    }
    state.counters["creatures_alive"] = world.Alive();
    state.counters["moving_mean"] = frames ? movingSum / static_cast<double>(frames) : 0;
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
}
BENCHMARK(CreaturesFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void CreaturesTick(benchmark::State& state) {
    CreatureWorld world;
    if (!world.ok()) {
        state.SkipWithError("the creatures could not be placed on the navmesh");
        return;
    }
    ManagerData& data = *ManagerData::instance;
    double movingSum = 0;
    long ticks = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.bench.scene->RunFrame(BenchScene::kFrame);  // the creatures move on between ticks
        movingSum += world.KeepMoving();
        ManagerData::questManagerUpdate = 1.5f;  // the frame that passes the second
        state.ResumeTiming();
        data.Update();
        ++ticks;
    }
    state.counters["creatures_alive"] = world.Alive();
    state.counters["moving_mean"] = ticks ? movingSum / static_cast<double>(ticks) : 0;
}
BENCHMARK(CreaturesTick)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
