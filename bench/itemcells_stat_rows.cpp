// Opening an item window on an item that shows every stat row, compared against three worn items of
// its slot: the stat rows alone, and the whole sale window (icon, name, rows and prices) as a tap on a
// sale cell opens it. Target: under 50 µs.
#include <benchmark/benchmark.h>

#include "itemcells/SlotData.h"
#include "support/BenchRingWindow.h"
#include "ui/ManagerCanvas.h"

namespace {

// Argument 0: the stat rows alone; 1: the whole sale window.
void BM_ItemWindowStatRows(benchmark::State& state) {
    BenchRingWindow window;
    SlotData* cell = window.RingOn(&ManagerCanvas::cellsSaleInventory);
    if (!cell || window.canvas->informationWindowDescriptionSale.size() < BenchRingWindow::kRows) {
        state.SkipWithError(window.bench.ok() ? "no sale cell or stat rows" : window.bench.error().c_str());
        return;
    }
    const bool whole = state.range(0) != 0;
    for (auto _ : state) {
        if (whole) window.canvas->LoadItemInformationSale(*cell);
        else cell->LoadParametrs(window.canvas->informationWindowDescriptionSale);
        benchmark::ClobberMemory();
    }
    if (!BenchRingWindow::AllShown(window.canvas->informationWindowDescriptionSale))
        state.SkipWithError("a stat row stayed hidden");
}
BENCHMARK(BM_ItemWindowStatRows)->ArgName("wholeWindow")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
