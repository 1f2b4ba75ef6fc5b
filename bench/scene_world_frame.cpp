// One frame of the default world after entry with every spawn point's unit present: the player
// stands in the middle tile with its neighbours' layers loaded, and every creature and resource
// point of the three tiles holds its unit. Points farther than the removal distance lose their
// unit on the next one-second tick; they are filled again between frames, outside the measure, so
// that every measured frame carries the whole population. Frames of 1/60 s, the tick included when
// it falls in a frame; nothing is drawn. Target: under 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "gamestate/ManagerData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "world/map/SpawnPoint.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

int FillEveryPoint(ManagerData& data) {
    int filled = 0;
    for (auto* points : {&data.allUnits, &data.allResourceSpawnPoints}) {
        for (const engine::Ref<SpawnPoint>& ref : *points) {
            SpawnPoint* point = ref.get();
            if (!point) continue;
            if (!point->UnitObject) {
                point->isActive = true;
                point->InitializeUnit();
            }
            if (point->UnitObject) ++filled;
        }
    }
    return filled;
}

void WorldFrame(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    engine::Prefs::SetInt("setting_props", 2);
    engine::Scene* scene = bench.scene.get();

    tickworld::EnterWorld(std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0)));
    LocalPlayerMovement& player = *LocalPlayerMovement::instance;
    const engine::Vector3 middle{64, 0, 4};
    player.ghost->transform()->SetPosition(middle);
    player.skin->transform()->SetPosition(middle);
    for (int i = 0; i < 120; ++i) scene->RunFrame(BenchScene::kFrame);  // the layers around stream in

    ManagerData& data = *ManagerData::instance;
    const int points = static_cast<int>(data.allUnits.size() + data.allResourceSpawnPoints.size());
    double worst = 0, total = 0;
    long frames = 0;
    int present = 0;
    for (auto _ : state) {
        state.PauseTiming();
        present = FillEveryPoint(data);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        scene->RunFrame(BenchScene::kFrame);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        total += ms;
        ++frames;
    }
    if (present < points) state.SkipWithError("a spawn point could not make its unit");
    state.counters["spawn_points"] = points;
    state.counters["units_present"] = present;
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
}
BENCHMARK(WorldFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
