// The interaction detector's contact stay over one physics step with 50 objects in range: the stays
// the physics reports for each of them. Two cases: 50 loot bags with no target held at the step's
// start (the first becomes the target, its prompt is set, the others find it held), and 50 craft
// masters all busy with an order (none can be held, so every stay looks its prompt up). Target: under
// 20 us a step.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "support/BenchScene.h"
#include "support/CraftMasterStub.h"
#include "support/TickWorld.h"
#include "world/interaction/LootData.h"
#include "world/interaction/LootDetector.h"

namespace {

constexpr int kInRange = 50;

struct InRange {
    BenchScene bench;
    LootDetector* detector = nullptr;
    std::vector<engine::Collider*> touching;

    explicit InRange(bool busyMasters) {
        if (!bench.ok()) return;
        auto c = std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0));
        tickworld::EnterWorld(c);
        detector = LootDetector::instance.get();
        engine::Scene& scene = *bench.scene;
        for (int i = 0; i < kInRange; ++i) {
            engine::GameObject* object = scene.CreateObject(busyMasters ? "master" : "bag");
            object->tag = busyMasters ? "CraftNPC" : "Loot";
            object->transform()->SetPosition({1000.0f + static_cast<float>(i), 0, 1000});
            auto* sphere = object->AddComponent<engine::SphereCollider>();
            sphere->isTrigger = true;
            if (busyMasters)
                object->AddComponent<CraftMasterStub>()->lockNPC = true;
            else
                object->AddComponent<LootData>();
            touching.push_back(sphere);
        }
    }

    void Step() {
        for (engine::Collider* other : touching) detector->OnTriggerStay(*other);
    }
};

void Run(benchmark::State& state, bool busyMasters) {
    InRange range(busyMasters);
    if (!range.bench.ok()) {
        state.SkipWithError(range.bench.error().c_str());
        return;
    }
    if (!range.detector) {
        state.SkipWithError("the scene has no interaction detector");
        return;
    }
    for (auto _ : state) {
        range.detector->interactiveTarget = nullptr;
        range.Step();
        benchmark::DoNotOptimize(range.detector->interactiveTarget.get());
    }
    if ((range.detector->interactiveTarget.get() != nullptr) == busyMasters)
        state.SkipWithError("the stays did not hold what they should");
}

void BM_DetectorStayFiftyBags(benchmark::State& state) { Run(state, false); }
void BM_DetectorStayFiftyBusyMasters(benchmark::State& state) { Run(state, true); }

}  // namespace

BENCHMARK(BM_DetectorStayFiftyBags)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DetectorStayFiftyBusyMasters)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
