// A tap on an inventory cell opening the item window on an item that shows every stat row, compared
// against three worn items of its slot: icon, name, rows, sale price, hand-over and buttons.
// Target: under 50 µs.
#include <benchmark/benchmark.h>

#include "itemcells/SlotData.h"
#include "support/BenchRingWindow.h"
#include "ui/ManagerCanvas.h"

namespace {

void BM_ItemWindowOpen(benchmark::State& state) {
    BenchRingWindow window;
    SlotData* cell = window.RingOn(&ManagerCanvas::cellsInventory);
    if (!cell || window.canvas->informationWindowDescription.size() < BenchRingWindow::kRows) {
        state.SkipWithError(window.bench.ok() ? "no inventory cell or stat rows" : window.bench.error().c_str());
        return;
    }
    for (auto _ : state) {
        window.canvas->LoadItemInformation(*cell);
        benchmark::ClobberMemory();
    }
    if (!BenchRingWindow::AllShown(window.canvas->informationWindowDescription))
        state.SkipWithError("a stat row stayed hidden");
    if (!window.canvas->ItemInformation || !window.canvas->ItemInformation->activeSelf())
        state.SkipWithError("the window stayed closed");
}
BENCHMARK(BM_ItemWindowOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
