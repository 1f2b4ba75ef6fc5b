// Building the default world's navmesh as the game scene does at load: every tile's ground and the
// solid pieces, rocks and NPCs of the world description. Target: under 300 ms.
#include <benchmark/benchmark.h>

#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"
#include "scene/SceneWorldNavigation.h"
#include "state/ContentLoader.h"

namespace {

void BuildDefaultWorldNavmesh(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!content.ok()) {
        state.SkipWithError(content.error.c_str());
        return;
    }
    int polygons = 0;
    for (auto _ : state) {
        engine::NavMeshWorld navigation;
        if (!BuildWorldNavigation(navigation, content.pack->world)) {
            state.SkipWithError("navmesh build failed");
            return;
        }
        polygons = navigation.polygonCount();
    }
    state.counters["polygons"] = polygons;
    state.counters["tiles"] = static_cast<double>(content.pack->world.tiles.size());
}
BENCHMARK(BuildDefaultWorldNavmesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
