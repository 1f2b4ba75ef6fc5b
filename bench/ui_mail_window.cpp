// Opening the mail window over 200 entries: the rows of the last opening are let go, and a row is
// made and filled for every entry. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/core/Scene.h"
#include "state/ContentPack.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"
#include "ui/ManagerCanvas.h"

namespace {

constexpr int kEntries = 200;

void MailWindowOpen(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    auto character = std::make_shared<CustomComponents::Character>("Traveller", bench.pack().skins.at(0));
    tickworld::EnterWorld(character);
    // Coins, equipment, resources and potions, as shop grants and play time leave them.
    const std::array<int, 5> ids{4, 101, 205, 301, 2};
    for (int i = 0; i < kEntries; ++i) {
        ItemDataRef definition = bench.pack().FindItem(ids[static_cast<size_t>(i) % ids.size()]);
        if (!definition) {
            state.SkipWithError("an item of the mail is missing from the content");
            return;
        }
        auto entry = std::make_shared<Item>(definition, 1 + i % 7);
        entry->mailType = static_cast<MailType>(i % 4);
        character->inventoryMail->push_back(entry);
    }
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    canvas.ShowModuleMail();
    if (canvas.allMails.size() != kEntries) {
        state.SkipWithError("the window made no row for some entry");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        bench.scene->RunFrame(BenchScene::kFrame);  // the rows of the last opening are released
        state.ResumeTiming();
        canvas.ShowModuleMail();
    }
    state.counters["rows"] = static_cast<double>(canvas.allMails.size());
}
BENCHMARK(MailWindowOpen)->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
BENCHMARK_MAIN();
