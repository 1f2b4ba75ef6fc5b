// Item intake into a full main inventory of 100 stacks of one stacking item, 99 of them full: the
// incoming unit walks past the full stacks and tops up the last one, as a loot cell's take does after
// its room test. Target: under 5 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/Character.h"
#include "state/ItemData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "world/player/LocalPlayerData.h"

namespace {

constexpr int kStacks = 100;
constexpr int kStack = 10;

struct FullInventory {
    BenchScene bench;
    LocalPlayerData* live = nullptr;
    ItemDataRef potion;

    FullInventory() {
        if (!bench.ok()) return;
        auto c = std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0));
        tickworld::EnterWorld(c);
        c->inventoryMainCount = kStacks;
        live = LocalPlayerData::instance.get();
        auto d = std::make_shared<ItemData>(*bench.pack().FindItem(301));
        d->stack = kStack;
        potion = d;
        for (int i = 0; i < kStacks; ++i) live->inventoryMain->push_back(std::make_shared<Item>(potion, kStack));
    }
    // Room for one unit in the last stack again.
    void MakeRoom() { live->inventoryMain->back()->count = kStack - 1; }
    bool Full() const { return live && live->inventoryMain->size() == static_cast<size_t>(kStacks); }
};

// Argument 0: the intake alone; 1: the room test first, as the callers do.
void BM_AddNewLootFullInventory(benchmark::State& state) {
    FullInventory world;
    if (!world.bench.ok()) {
        state.SkipWithError(world.bench.error().c_str());
        return;
    }
    const bool roomTest = state.range(0) != 0;
    for (auto _ : state) {
        world.MakeRoom();
        Item loot(world.potion, 1);
        if (!roomTest || world.live->CanAdd(loot)) world.live->AddNewLoot(loot, false);
        benchmark::DoNotOptimize(loot.count);
    }
    if (!world.Full() || world.live->inventoryMain->back()->count != kStack) state.SkipWithError("intake went wrong");
}
BENCHMARK(BM_AddNewLootFullInventory)->ArgName("roomTest")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
