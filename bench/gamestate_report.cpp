// What the state report costs the frame: `LocalPlayerMovement::SendUserData` for a character with 50
// entries in each list, connected (the report is built and emitted) and with the whole local save
// rewritten and saved. The preferences' commit runs on their writer thread meanwhile.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "support/BenchScene.h"
#include "support/LinkRecorder.h"
#include "net/NetworkCommunication.h"
#include "state/ContentLoader.h"
#include "state/ItemData.h"
#include "gamestate/ManagerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

// Discards what is emitted, so that memory does not grow with the iterations.
class DiscardingLink final : public ServerLink {
public:
    void Emit(std::string_view, const nlohmann::ordered_json&) override {}
    // Claims a connection at all times, so code that asks the link goes on to emit, and Emit drops
    // the data.
    bool IsConnected() const override { return true; }
    void SwitchTo(const std::string&) override {}
};

// Gives each of the six inventories and every other list filled here 50 entries. Both the items
// and the buffs of the content must be non-empty, because their sizes are used as divisors to pick
// definitions.
std::shared_ptr<CustomComponents::Character> CharacterWithFifty(const ContentPack& content) {
    auto c = std::make_shared<CustomComponents::Character>("Traveller", "texture_skin_01");
    c->location = "map_03";
    c->currentHp = 57.5f;
    for (int i = 0; i < 50; ++i) {
        // Definitions repeat when the content is short: with 20 items, entry 45 uses definition 5.
        const ItemDataRef& def = content.items[static_cast<size_t>(i) % content.items.size()];
        // Each list gets an Item object of its own, so no two inventories share one. Counts cycle
        // from 1 to 7: entry 6 has 7, entry 7 has 1 again.
        for (auto* list : {c->inventoryMain.get(), c->inventoryResource.get(), c->inventoryEquip.get(),
                           c->inventoryConsumable.get(), c->inventoryVault.get(), c->inventoryMail.get()})
            list->push_back(std::make_shared<Item>(def, 1 + i % 7));
        // Completed quests run from 100 to 149 and active ones from 200 to 249, so no quest is in
        // both lists.
        c->completedQuests.push_back(std::to_string(100 + i));
        c->activeQuests.push_back(std::to_string(200 + i));
        c->purchase.push_back("gold_" + std::to_string(i));
        c->achivementDone.push_back(i);
        c->dailyRewardDone.push_back(i + 1);
        auto progress = std::make_shared<Progress>();
        progress->achivementType = AchivementType::Kill;
        progress->id = i;
        progress->count = i * 3;
        c->progress.push_back(progress);
        auto buff = std::make_shared<CustomComponents::Buff>();
        buff->data = content.allBuffs[static_cast<size_t>(i) % content.allBuffs.size()];
        // The id comes from the definition, so with fewer than 50 buffs in the content several
        // active buffs carry the same id.
        buff->id = buff->data->id;
        buff->duratation = 100.5f + static_cast<float>(i);
        c->activeBuffs.push_back(buff);
        auto worker = std::make_shared<CustomComponents::Worker>();
        worker->item = std::make_shared<Item>(def, 2);
        worker->timerStart = "14:5:9";
        worker->timerAdd = "30.0";
        worker->workerId = std::to_string(4000 + i);
        c->workers.push_back(worker);
    }
    return c;
}

// Prepares scene, account and character once, then times the SendUserData call alone, with the
// same full lists in every iteration.
void BM_SendUserData(benchmark::State& state) {
    BenchScene bench;
    if (!bench.ok()) {
        state.SkipWithError(bench.error().c_str());
        return;
    }
    // Replaced before the first frame, so that whatever is emitted through this socket from then
    // on is discarded.
    NetworkCommunication::instance->socket = std::make_shared<DiscardingLink>();
    // One frame up front keeps start-up work out of the timing and ahead of the state set below.
    bench.scene->RunFrame(BenchScene::kFrame);

    auto character = CharacterWithFifty(bench.pack());
    ManagerData& data = *ManagerData::instance;
    data.account->Authorization("walker@mail.ru", "Pa55-word", "token-1");
    // The manager and the player get the same character object, so both work on the same lists.
    data.selectedCharacter = character;
    // This flag is separate from the link's own IsConnected; both say connected here.
    data.server_connected = true;
    LocalPlayerMovement& player = *LocalPlayerMovement::instance;
    player.character = character;

    for (auto _ : state) player.SendUserData();
}
BENCHMARK(BM_SendUserData)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
