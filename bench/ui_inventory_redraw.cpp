// One redraw of the inventory screen with every grid full: 30 main (or resource) stacks on the 30
// cells of the grid, all 13 equipment slots worn and the 4 quick slots filled. Target: under 200 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "state/ItemData.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

// Serves both as the capacity given to the character and as the number of stacks put in each list,
// so the grids are exactly full.
constexpr int kCells = 30;

// Every item of `kind` in the pack, in order.
std::vector<ItemDataRef> ItemsOf(const ContentPack& pack, Backpack storage, bool equipment) {
    std::vector<ItemDataRef> found;
    // Null entries and coins are passed over. The last test compares two booleans, so equipment =
    // true keeps only equipment and false keeps only everything else.
    for (const ItemDataRef& item : pack.items)
        if (item && item->typeItem != ItemType::Coin && item->backpackStorage == storage &&
            (item->typeItem == ItemType::Equipment) == equipment)
            found.push_back(item);
    return found;
}

// Builds the world both benchmarks redraw. If the bench fails to start, the constructor returns
// early and nothing is filled, so a user must check bench.ok() before touching the canvas.
struct FullInventory {
    BenchScene bench;

    FullInventory() {
        if (!bench.ok()) return;
        auto character = std::make_shared<CustomComponents::Character>("Bench", bench.pack().skins.at(0));
        // Both capacities are set before the character enters the world and its lists are filled.
        character->inventoryMainCount = kCells;
        character->inventoryResourceCount = kCells;
        tickworld::EnterWorld(character);
        LocalPlayerData& live = *LocalPlayerData::instance;

        const std::vector<ItemDataRef> gear = ItemsOf(bench.pack(), Backpack::Main, true);
        const std::vector<ItemDataRef> goods = ItemsOf(bench.pack(), Backpack::Main, false);
        const std::vector<ItemDataRef> resources = ItemsOf(bench.pack(), Backpack::Resource, false);
        for (int i = 0; i < kCells; ++i) {
            // Even cells take goods and odd cells take gear, each list wrapping round when it is
            // shorter than the grid. Cell 7 gets gear[7 % gear.size()] with 1 + 7 % 3 = 2 as its
            // second argument. The modulo needs all three lists to be non-empty.
            const ItemDataRef& main = i % 2 ? gear[i % gear.size()] : goods[i % goods.size()];
            live.inventoryMain->push_back(std::make_shared<Item>(main, 1 + i % 3, 10 + i));
            live.inventoryResource->push_back(std::make_shared<Item>(resources[i % resources.size()], 5 + i));
        }
        // The equipment and quick slots already exist, so their items are changed in place instead
        // of being appended. The loop bounds come from the slot lists themselves.
        for (size_t i = 0; i < live.inventoryEquipment.size(); ++i) {
            live.inventoryEquipment[i]->item = gear[i % gear.size()];
            live.inventoryEquipment[i]->durability = 40;
        }
        for (size_t i = 0; i < live.inventorySupport.size(); ++i) {
            live.inventorySupport[i]->item = goods[i % goods.size()];
            live.inventorySupport[i]->count = 3;
        }
    }
};

void BM_InventoryRedrawMain(benchmark::State& state) {
    FullInventory world;
    if (!world.bench.ok()) {
        state.SkipWithError(world.bench.error().c_str());
        return;
    }
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    // Nothing changes between passes, so each one redraws the same full grid.
    for (auto _ : state) canvas.LoadInventoryMain();
}
BENCHMARK(BM_InventoryRedrawMain)->Unit(benchmark::kMicrosecond);

void BM_InventoryRedrawResource(benchmark::State& state) {
    FullInventory world;
    if (!world.bench.ok()) {
        state.SkipWithError(world.bench.error().c_str());
        return;
    }
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    for (auto _ : state) canvas.LoadInventoryResource();
}
BENCHMARK(BM_InventoryRedrawResource)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
