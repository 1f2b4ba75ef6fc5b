// The quest givers' step of one game tick: 20 givers with 10 quests each, over a character with 20
// completed quests and a resource inventory of 100 stacks. Each giver examines all its quests: nine
// it offers, each following every completed quest, then an accepted one with three objectives that no
// stack covers, so that the whole inventory is searched three times. Target: under 200 µs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "economy/npc/QuestManager.h"
#include "engine/ui/Image.h"
#include "state/ItemData.h"
#include "state/QuestData.h"
#include "support/BenchScene.h"
#include "support/TickWorld.h"

namespace {

constexpr int kGivers = 20;
constexpr int kQuests = 10;
constexpr int kCompleted = 20;
constexpr int kStacks = 100;

void BM_QuestGiversTick(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    const ContentPack& content = bench.pack();
    auto character = std::make_shared<CustomComponents::Character>("Traveller", content.skins.at(0));
    tickworld::EnterWorld(character);
    ManagerData& data = *ManagerData::instance;
    data.allQuestManagers.clear();

    std::vector<int> follows;
    for (int i = 1; i <= kCompleted; ++i) {
        character->completedQuests.push_back(std::to_string(i));
        follows.push_back(i);
    }
    LocalPlayerData& live = *LocalPlayerData::instance;
    for (int i = 0; i < kStacks; ++i) {
        const ItemDataRef& definition = content.items[static_cast<size_t>(i) % content.items.size()];
        live.inventoryResource->push_back(std::make_shared<Item>(definition, 1));
    }
    for (int g = 0; g < kGivers; ++g) {
        engine::GameObject* object = bench.scene->CreateObject("giver");
        auto* giver = object->AddComponent<QuestManager>();
        engine::GameObject* marker = bench.scene->CreateObject("marker");
        marker->AddComponent<engine::Image>();
        giver->track = marker;
        for (int q = 0; q < kQuests; ++q) {
            auto quest = std::make_shared<QuestData>();
            quest->id = 1000 + g * kQuests + q;
            quest->completedQuests = follows;
            if (q == kQuests - 1) {  // the accepted one
                for (int o = 0; o < 3; ++o) quest->objectives.push_back({content.items[static_cast<size_t>(o)], 1000});
                character->activeQuests.push_back(std::to_string(quest->id));
            }
            giver->questList.push_back(quest);
        }
        data.allQuestManagers.emplace_back(giver);
    }

    for (auto _ : state)
        for (const auto& giver : data.allQuestManagers)
            if (QuestManager* g = giver.get()) g->UpdateManagers();
    state.counters["givers"] = static_cast<double>(data.allQuestManagers.size());
    state.counters["shown"] = static_cast<double>(data.allQuestManagers.front()->showQuestList.size());
}
BENCHMARK(BM_QuestGiversTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
