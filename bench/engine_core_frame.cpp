// Frame overhead of the scene per component: 10,000 components with an empty Update, and the
// same count without per-frame callbacks (they must cost nothing per frame).
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <benchmark/benchmark.h>

namespace {

class EmptyUpdate : public engine::Component {
public:
    void Update() override {}
};

class NoCallbacks : public engine::Component {};

class Target : public engine::Component {};

template <typename T>
void FrameWith(benchmark::State& state) {
    engine::Time::Reset();
    engine::Scene scene;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("o")->AddComponent<T>();
    scene.RunFrame(0.016f);  // everything started
    for (auto _ : state) scene.RunFrame(0.016f);
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
}

void BM_FrameEmptyUpdate(benchmark::State& state) { FrameWith<EmptyUpdate>(state); }
void BM_FrameNoCallbacks(benchmark::State& state) { FrameWith<NoCallbacks>(state); }

// A lookup as game code does it each frame: an object with a few components.
void BM_GetComponent(benchmark::State& state) {
    engine::Scene scene;
    engine::GameObject* o = scene.CreateObject("o");
    o->AddComponent<NoCallbacks>();
    o->AddComponent<EmptyUpdate>();
    o->AddComponent<Target>();
    for (auto _ : state) benchmark::DoNotOptimize(o->GetComponent<Target>());
}

}  // namespace

BENCHMARK(BM_FrameEmptyUpdate)->Arg(10000);
BENCHMARK(BM_FrameNoCallbacks)->Arg(10000);
BENCHMARK(BM_GetComponent);
BENCHMARK_MAIN();
