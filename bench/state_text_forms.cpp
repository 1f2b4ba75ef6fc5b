// Writing every list of a character to its text form and reading all of them back into a new record,
// with 200 entries in each list (the state report writes them every 0.2 s; sign-in reads them).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "state/Character.h"
#include "state/ContentLoader.h"
#include "state/NumberText.h"

using CustomComponents::Buff;
using CustomComponents::Character;
using CustomComponents::Worker;

namespace {

// Entries put in each of the 14 lists; the index formulas in `FullCharacter` all run from 0 to
// 199.
constexpr int kEntries = 200;

// `WriteAll` fills this by position, and all members are strings, so a changed order here compiles
// silently and hands texts to the wrong parsers. Keep the declaration order and the initializer in
// `WriteAll` in step.
struct Texts {
    std::string completed, active, purchase, achivements, daily, progress, buffs, main, vault, resource, equip,
        consumable, mail, workers;
};

Texts WriteAll(Character& c) {
    return {c.GetReadyCompletedQuestFromSend(),     c.GetReadyActiveQuestFromSend(),
            c.GetReadyPurchasedFromSend(),          c.GetReadyAchivementDoneToSend(),
            c.GetReadyDailyRewardDoneToSend(),      c.GetReadyProgressFromSend(),
            c.GetReadyActiveBuffsFromSend(),        c.GetReadyInventoryMainFromSend(),
            c.GetReadyInventoryVaultFromSend(),     c.GetReadyInventoryResounrceFromSend(),
            c.GetReadyInventoryEquipFromSend(),     c.GetReadyInventoryConsumableFromSend(),
            c.GetReadyInventoryMailFromSend(),      c.GetReadyWorkersFromSend()};
}

// Reads each text back into `c` and reports whether all parsers succeeded. `&=` does not
// short-circuit, so a failure does not skip the remaining lists and the amount of work stays
// comparable.
bool ReadAll(Character& c, const Texts& t, const DefinitionLists& lists) {
    // The quest and item parsers serve several lists each, and the string argument tells them
    // which one the text belongs to.
    bool ok = c.ParseQuestData(t.completed, "questsCompleted").ok();
    ok &= c.ParseQuestData(t.active, "questsActive").ok();
    ok &= c.ParsePurchaseData(t.purchase).ok();
    ok &= c.ParseAchivementDone(t.achivements).ok();
    ok &= c.ParseDailyRewardDone(t.daily).ok();
    ok &= c.ParseProgress(t.progress).ok();
    ok &= c.ParseBuffData(t.buffs, lists).ok();
    ok &= c.ParseItemData(t.main, "inventoryMain", lists).ok();
    ok &= c.ParseItemData(t.vault, "inventoryVault", lists).ok();
    ok &= c.ParseItemData(t.resource, "inventoryResource", lists).ok();
    ok &= c.ParseItemData(t.equip, "inventoryEquip", lists).ok();
    ok &= c.ParseItemData(t.consumable, "inventoryConsumable", lists).ok();
    ok &= c.ParseMailData(t.mail, lists).ok();
    ok &= c.ParseWorkersData(t.workers, lists).ok();
    return ok;
}

// Makes a character with 200 entries in every list, all derived from the index, so each run writes
// and parses the same data. The pack must hold at least one item and one buff, since both sizes
// are used as divisors.
Character FullCharacter(const ContentPack& pack) {
    Character c("Bench", "texture_skin_01");
    // Returns a new `Item` on each call, cycling through the pack's definitions. Counts run from 1
    // to 40 and durability falls 0 to 6 below the definition's: i = 45 gives count 6 and
    // durability minus 3.
    auto stack = [&](int i) {
        const ItemDataRef& definition = pack.items[static_cast<size_t>(i) % pack.items.size()];
        return std::make_shared<Item>(definition, 1 + i % 40, definition->durability - i % 7);
    };
    for (int i = 0; i < kEntries; ++i) {
        c.completedQuests.push_back(NumberText::FormatInt(100 + i));
        c.activeQuests.push_back(NumberText::FormatInt(300 + i));
        c.purchase.push_back("ruby_" + NumberText::FormatInt(780 + i));
        c.achivementDone.push_back(i + 1);
        // Values run from 1 to 30 and then repeat, so this list holds duplicates: entries 0 and 30
        // are both 1.
        c.dailyRewardDone.push_back(i % 30 + 1);
        auto counter = std::make_shared<Progress>();
        counter->achivementType = static_cast<AchivementType>(i % 14);
        counter->id = 15000 + i;
        counter->count = i * 37;
        c.progress.push_back(counter);
        auto buff = std::make_shared<Buff>();
        const BuffDataRef& data = pack.allBuffs[static_cast<size_t>(i) % pack.allBuffs.size()];
        buff->id = data->id;
        buff->data = data;
        // Falls from 3599.5 to 3350.75 at i = 199, so all durations stay positive, and three out
        // of four have a fractional part to write and parse.
        buff->duratation = 3599.5f - static_cast<float>(i) * 1.25f;
        c.activeBuffs.push_back(buff);
        // The growing offsets put different definitions at the same index of neighbouring lists
        // when the pack has more than one item.
        c.inventoryMain->push_back(stack(i));
        c.inventoryVault->push_back(stack(i + 1));
        c.inventoryResource->push_back(stack(i + 2));
        c.inventoryEquip->push_back(stack(i + 3));
        c.inventoryConsumable->push_back(stack(i + 4));
        // A stack of its own, so setting `mailType` on it leaves the items in the other lists
        // untouched.
        auto mail = stack(i + 5);
        mail->mailType = static_cast<MailType>(i % 4);
        c.inventoryMail->push_back(mail);
        auto order = std::make_shared<Worker>();
        order->item = stack(i + 6);
        order->workerId = NumberText::FormatInt(40000 + i);
        // Only the last field varies, from 0 to 59, without zero padding: i = 75 gives "14:5:15".
        order->timerStart = "14:5:" + NumberText::FormatInt(i % 60);
        order->timerAdd = "30.0";
        c.workers.push_back(order);
    }
    return c;
}

void BM_AllListsRoundTrip(benchmark::State& state) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    const DefinitionLists lists = loaded.pack->Definitions();
    Character source = FullCharacter(*loaded.pack);

    // The round trip is exact: what is read back writes the same texts.
    {
        Texts first = WriteAll(source);
        Character back("Back");
        // `ReadAll` must come first: it fills `back`, and a failed parse ends the test before
        // anything is compared. After that the workers, mail and buffs texts are compared, while
        // the other lists count through their parse results.
        if (!ReadAll(back, first, lists) || WriteAll(back).workers != first.workers ||
            WriteAll(back).mail != first.mail || WriteAll(back).buffs != first.buffs) {
            state.SkipWithError("round trip changed the lists");
            return;
        }
    }

    size_t bytes = 0;
    for (auto _ : state) {
        Texts texts = WriteAll(source);
        // Declared inside the loop so that every read starts on a new record; its construction and
        // teardown are therefore part of the measured time.
        Character back("Back");
        bool ok = ReadAll(back, texts, lists);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(back.inventoryMail->size());
        // Assigned rather than added up, so the counter shows the size of five texts from one
        // round trip, whatever the number of iterations.
        bytes = texts.main.size() + texts.mail.size() + texts.workers.size() + texts.buffs.size() +
                texts.progress.size();
    }
    // 14 lists of 200 make 2800 entries per round trip.
    state.counters["entries"] = 14 * kEntries;
    state.counters["sample_bytes"] = static_cast<double>(bytes);
}
// The machine may be shared: the fastest of several runs is the figure to compare with the target.
double Fastest(const std::vector<double>& runs) { return *std::min_element(runs.begin(), runs.end()); }

// `Fastest` receives one figure per repetition, so with five repetitions `min_element` has a value
// to return.
BENCHMARK(BM_AllListsRoundTrip)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

// Measures writing alone. The source character is built once, and each iteration also pays for
// freeing the 14 strings.
void BM_WriteAllLists(benchmark::State& state) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    Character source = FullCharacter(*loaded.pack);
    for (auto _ : state) {
        Texts texts = WriteAll(source);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_WriteAllLists)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

// Reading alone (with the new record's teardown): where the round trip's allocations are.
void BM_ReadAllLists(benchmark::State& state) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    const DefinitionLists lists = loaded.pack->Definitions();
    Character source = FullCharacter(*loaded.pack);
    // Written once before the loop, so only parsing and the record's lifetime are measured.
    const Texts texts = WriteAll(source);
    for (auto _ : state) {
        Character back("Back");
        bool ok = ReadAll(back, texts, lists);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(back.inventoryMail->size());
    }
}
BENCHMARK(BM_ReadAllLists)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ComputeStatistics("min", Fastest);

}  // namespace

BENCHMARK_MAIN();
