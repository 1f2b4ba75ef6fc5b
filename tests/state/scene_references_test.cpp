#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "StateTestSupport.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "itemcells/RepairSingleAnimation.h"
#include "state/Character.h"
#include "state/Coin.h"
#include "state/ConfigEntries.h"
#include "state/Bolt.h"
#include "state/Inventory.h"
#include "state/SceneObjectId.h"
#include "state/Worker.h"
#include "state/Target.h"
#include "state/RessurectionPoint.h"
#include "world/creatures/Options.h"

using CustomComponents::Character;
using CustomComponents::Worker;

namespace {

// A record that refers to `object` (or to what it holds); `present` tells whether its references read.
struct Held {
    std::function<bool()> present;   // every reference reads as its object
    std::function<bool()> allNone;   // every reference reads as none
};

struct RecordCase {
    const char* name;
    std::function<Held(engine::Scene&, engine::GameObject*)> hold;
};

const RecordCase kRecords[] = {
    {"Coin",
     [](engine::Scene&, engine::GameObject* cell) {
         auto coin = std::make_shared<Coin>();
         coin->Slot = cell;
         coin->textInventory = cell->AddComponent<engine::Text>();
         coin->textSale = cell->AddComponent<engine::Text>();
         return Held{[coin] { return coin->Slot && coin->textInventory && coin->textSale; },
                     [coin] { return !coin->Slot && !coin->textInventory && !coin->textSale; }};
     }},
    {"Target",
     [](engine::Scene&, engine::GameObject* prey) {
         auto target = std::make_shared<Target>(prey->AddComponent<Options>());
         return Held{[target] { return bool(target->options); }, [target] { return !target->options; }};
     }},
    {"RessurectionPoint",
     [](engine::Scene& scene, engine::GameObject* location) {
         auto point = std::make_shared<CustomComponents::RessurectionPoint>();
         point->location = location;
         point->point = scene.CreateObject("point", location->transform());
         return Held{[point] { return point->location && point->point; },
                     [point] { return !point->location && !point->point; }};
     }},
    {"Worker",
     [](engine::Scene&, engine::GameObject* npc) {
         auto worker = std::make_shared<Worker>();
         worker->worker = npc;
         return Held{[worker] { return bool(worker->worker); }, [worker] { return !worker->worker; }};
     }},
    {"Bolt",
     [](engine::Scene&, engine::GameObject* cell) {
         auto bolt = std::make_shared<Bolt>();
         bolt->slot = cell->AddComponent<RepairSingleAnimation>();
         return Held{[bolt] { return bool(bolt->slot); }, [bolt] { return !bolt->slot; }};
     }},
    {"Inventory",
     [](engine::Scene&, engine::GameObject* cell) {
         auto entry = std::make_shared<Inventory>();
         entry->slot = cell;
         return Held{[entry] { return bool(entry->slot); }, [entry] { return !entry->slot; }};
     }},
    {"Equipment",
     [](engine::Scene& scene, engine::GameObject* model) {
         auto look = std::make_shared<Equipment>();
         look->hips = {scene.CreateObject("hipsLeft", model->transform()),
                       scene.CreateObject("hipsRight", model->transform())};
         return Held{[look] { return look->hips.size() == 2 && look->hips[0] && look->hips[1]; },
                     [look] { return look->hips.size() == 2 && !look->hips[0] && !look->hips[1]; }};
     }},
};

}  // namespace

// Each kind of record keeps its scene references as handles: destroying the object makes them read
// none at once, and they stay none once the end of the frame has released the memory.
TEST(SceneReferences, EveryRecordReadsNoneOnceItsObjectIsDestroyed) {
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        engine::GameObject* object = scene.CreateObject("Held");
        const Held held = c.hold(scene, object);
        scene.RunFrame(0.02f);
        ASSERT_TRUE(held.present());

        engine::Destroy(object);
        EXPECT_TRUE(held.allNone()) << "at once";
        scene.RunFrame(0.02f);
        EXPECT_EQ(scene.objectCount(), 0u);
        EXPECT_TRUE(held.allNone()) << "after the frame";
    }
}

// The workers form after the craft NPC is gone: the order is written as not claimed (with the
// identifier it was read with), and a later read of the same text no longer matches the dead NPC.
TEST(SceneReferences, WorkersFormTreatsAWorkerWhoseNpcWasDestroyedAsUnclaimed) {
    std::shared_ptr<ItemData> item = MakeItemData(1001, 80);
    DefinitionLists lists{{item}, {}};
    engine::Scene scene;
    engine::GameObject* npc = scene.CreateObject("CraftNPC");
    const std::string npcId = std::to_string(npc->stableId());

    Character c("Ann");
    auto claimed = std::make_shared<Worker>();
    claimed->worker = npc;
    claimed->item = std::make_shared<Item>(item, 2);
    claimed->timerStart = "14:5:9";
    claimed->timerAdd = "30.0";
    c.workers.push_back(claimed);
    ASSERT_EQ(c.GetReadyWorkersFromSend(), "1001~2~" + npcId + "~14:5:9~30.0!");

    // Read once from text, so it remembers the identifier it was claimed under.
    ASSERT_TRUE(c.ParseWorkersData("1001~3~" + npcId + "~8:0:0~12.0!", lists).ok());
    ASSERT_EQ(c.workers.size(), 1u);
    EXPECT_EQ(claimed->item->count, 3);

    engine::Destroy(npc);
    scene.RunFrame(0.02f);
    EXPECT_EQ(claimed->worker, nullptr);
    EXPECT_EQ(SceneObjectId::Of(claimed->worker), 0);
    EXPECT_EQ(c.GetReadyWorkersFromSend(), "1001~3~" + npcId + "~8:0:0~12.0!");

    // No NPC is present, so the record is appended as an order waiting for its NPC.
    ASSERT_TRUE(c.ParseWorkersData("1001~4~" + npcId + "~9:0:0~1.0!", lists).ok());
    ASSERT_EQ(c.workers.size(), 2u);
    EXPECT_EQ(claimed->item->count, 3);
    EXPECT_EQ(c.workers[1]->worker, nullptr);
    EXPECT_EQ(c.workers[1]->workerId, npcId);
}
