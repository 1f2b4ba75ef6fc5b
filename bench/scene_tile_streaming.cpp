// One map tile of the default world streaming in with the real templates, all props on ("setting_props"
// 2): the player's proxy steps onto the tile's centre and frames of 1/60 s run until every layer is
// built; then it steps away and the tile unloads. Reported: the worst and the mean frame while the
// tile streams. Target: no frame over 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "support/TempDir.h"
#include "world/map/LocationData.h"
#include "world/map/UnitTemplates.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

void StreamOneTile(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!content.ok()) {
        state.SkipWithError(content.error.c_str());
        return;
    }
    TempDir dir;
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
    engine::Prefs::SetInt("setting_props", 2);
    engine::Time::Reset();
    UnitTemplates::Clear();
    auto scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, *content.pack);
    scene->RunFrame(1.0f / 60.0f);
    engine::Transform* ghost = LocalPlayerMovement::instance->ghost->transform();
    LocationData* tile = scene->Find("World/Map/map_06")->GetComponent<LocationData>();

    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        ghost->SetPosition({0, 0, 0});  // map_06 alone is within the probe
        for (int i = 0; i < 180 && !tile->link_Buildings; ++i) {
            const auto start = std::chrono::steady_clock::now();
            scene->RunFrame(1.0f / 60.0f);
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
        scene->RunFrame(1.0f / 60.0f);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["mean_frame_ms"] = frames ? total / static_cast<double>(frames) : 0;
    state.counters["frames_per_load"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    scene.reset();
    engine::Prefs::Close();
}
BENCHMARK(StreamOneTile)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
