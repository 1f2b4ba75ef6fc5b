// Planning one path across a 500 x 500 map with 200 box obstacles, corner to far corner, with
// the default build settings. The navmesh is built once before timing.
#include <benchmark/benchmark.h>

#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"

#include <chrono>
#include <random>
#include <utility>
#include <vector>

namespace {

// Builds a navmesh from seeded obstacles without any scene, then times CalculatePath over 32 fixed
// trips taken in rotation. The build is timed by its own clock and reported as build_s, apart from
// the benchmark's figure. Incomplete results cost time like the others but count towards neither
// the mean length nor the mean corners.
void PathAcross500MapWith200Obstacles(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    engine::NavMeshWorld world;
    world.AddGroundRect({0, 0, 0}, 500, 500);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-230, 230), size(3, 15), turn(0, 90);
    for (int i = 0; i < 200; ++i)
        world.AddObstacleBox({pos(rng), 2, pos(rng)}, {size(rng), 4, size(rng)}, engine::Quaternion::Euler(0, turn(rng), 0));
    const auto start = std::chrono::steady_clock::now();
    if (!world.Build()) {
        state.SkipWithError("navmesh build failed");
        return;
    }
    const double buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Ends near opposite corners and sides, so that every path crosses most of the map.
    std::uniform_real_distribution<float> edge(230, 245), across(-245, 245);
    // Drawn before the loop, so that random numbers are not part of the timing and each round
    // plans the same trips.
    std::vector<std::pair<engine::Vector3, engine::Vector3>> trips;
    for (int i = 0; i < 32; ++i) {
        // Of every four trips two are diagonals: i = 0 runs from +x, -z to -x, +z, and i = 1 from
        // -x, -z to +x, +z. For i = 2 and 3 the sign is unused: they go from the -x side to the +x
        // side at any z.
        const float s = i % 2 ? 1.0f : -1.0f;
        if (i % 4 < 2)
            trips.push_back({{-s * edge(rng), 0, -edge(rng)}, {s * edge(rng), 0, edge(rng)}});
        else
            trips.push_back({{-edge(rng), 0, across(rng)}, {edge(rng), 0, across(rng)}});
    }
    size_t next = 0, found = 0;
    double length = 0, corners = 0;
    for (auto _ : state) {
        // The index wraps, so the 33rd iteration plans the first trip again.
        const auto& [from, to] = trips[next++ % trips.size()];
        auto path = world.CalculatePath(from, to);
        benchmark::DoNotOptimize(path);
        // The result may be empty or a path that stops short; neither counts as found.
        if (path && !path->partial) {
            ++found;
            length += path->length();
            corners += static_cast<double>(path->corners.size());
        }
    }
    state.counters["polygons"] = world.polygonCount();
    state.counters["build_s"] = buildSeconds;
    // A share, not a count: 24 complete paths in 32 iterations give 0.75.
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    state.counters["mean_length"] = found ? length / static_cast<double>(found) : 0.0;
    state.counters["mean_corners"] = found ? corners / static_cast<double>(found) : 0.0;
}
BENCHMARK(PathAcross500MapWith200Obstacles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
