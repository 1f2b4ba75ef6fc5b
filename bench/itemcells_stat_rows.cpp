// Opening an item window on an item that shows every stat row, compared against three worn items of
// its slot: the stat rows alone, and the whole sale window (icon, name, rows and prices) as a tap on a
// sale cell opens it. Target: under 50 µs.
#include <benchmark/benchmark.h>

#include <memory>

#include "itemcells/SlotData.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "ui/ManagerCanvas.h"

namespace {

constexpr int kWorn = 3;

struct RingWindow {
    BenchScene bench;
    ManagerCanvas* canvas = nullptr;
    SlotData* cell = nullptr;

    RingWindow() {
        if (!bench.ok()) return;
        auto c = std::make_shared<CustomComponents::Character>("Jeweller", bench.pack().skins.at(0));
        tickworld::EnterWorld(c);
        canvas = ManagerCanvas::instance.get();
        auto ring = std::make_shared<ItemData>(*bench.pack().FindItem(101));
        ring->typeSlot = ItemTagEquip::EqRing;
        ring->addAttack = 4;
        ring->addArmor = 2;
        ring->addHealth = 15;
        ring->addEnergy = 10;
        ring->addRegeneration = 1;
        ring->regenerationEnergyMultiplier = 0.2f;
        ring->regenerationHealthMultiplier = 0.15f;
        ring->criticalMultiplier = 0.3f;
        ring->moveMultiplier = 0.05f;
        ring->criticalChance = 3;
        ring->mainInventorySlots = 2;
        ring->secondInventorySlots = 1;
        ring->durability = 60;
        ring->descriptionRu = "Кольцо странника";
        ring->descriptionEn = "A traveller's ring";
        for (int i = 0; i < kWorn; ++i) {
            auto worn = std::make_shared<ItemData>(*ring);
            worn->addAttack = 2.5f * i;
            worn->regenerationHealthMultiplier = 0.1f * i;
            c->inventoryEquip->push_back(std::make_shared<Item>(worn, 1, 60));
        }
        if (!canvas || canvas->cellsSaleInventory.empty()) return;
        cell = canvas->cellsSaleInventory[0]->GetComponent<SlotData>();
        if (cell) cell->loot = std::make_shared<Item>(ring, 1, 35);
    }
    bool ok() const { return cell && canvas->informationWindowDescriptionSale.size() >= 14; }
    bool AllShown() const {
        for (const auto& row : canvas->informationWindowDescriptionSale)
            if (!row->activeSelf()) return false;
        return true;
    }
};

// Argument 0: the stat rows alone; 1: the whole sale window.
void BM_ItemWindowStatRows(benchmark::State& state) {
    RingWindow window;
    if (!window.ok()) {
        state.SkipWithError(window.bench.ok() ? "no sale cell or stat rows" : window.bench.error().c_str());
        return;
    }
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        if (whole) window.canvas->LoadItemInformationSale(*window.cell);
        else window.cell->LoadParametrs(window.canvas->informationWindowDescriptionSale);
        benchmark::ClobberMemory();
    }
    if (!window.AllShown()) state.SkipWithError("a stat row stayed hidden");
}
BENCHMARK(BM_ItemWindowStatRows)->ArgName("wholeWindow")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
