// One map tile of the default world streaming in with the real templates, all props on ("setting_props"
// 2): the player's proxy steps onto the tile's centre and frames of 1/60 s run until every layer is
// built; then it steps away and the tile unloads. Reported: the worst and the mean frame while the
// tile streams. Target: no frame over 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/storage/Prefs.h"
#include "support/BenchScene.h"
#include "world/map/LocationData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

void StreamOneTile(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    engine::Prefs::SetInt("setting_props", 2);
    engine::Scene* scene = bench.scene.get();
    engine::Transform* ghost = LocalPlayerMovement::instance->ghost->transform();
    LocationData* tile = scene->Find("World/Map/map_06")->GetComponent<LocationData>();
    ghost->SetPosition({0, 0, 300});  // every tile unloaded before the first measure
    scene->RunFrame(BenchScene::kFrame);

    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        ghost->SetPosition({0, 0, 0});  // map_06 alone is within the probe
        for (int i = 0; i < 180 && !tile->link_Buildings; ++i) {
            const auto start = std::chrono::steady_clock::now();
            scene->RunFrame(BenchScene::kFrame);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            worst = std::max(worst, ms);
            total += ms;
            ++frames;
        }
        if (!tile->link_Buildings) {
            state.SkipWithError("the tile did not finish loading");
            break;
        }
        ghost->SetPosition({0, 0, 300});
        scene->RunFrame(BenchScene::kFrame);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(StreamOneTile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
