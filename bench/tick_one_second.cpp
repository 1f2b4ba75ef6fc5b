// One run of the one-second game tick in a busy world: 300 live creatures (100 of them owned by the
// 100 spawn points near the player), 20 quest givers with five quests each, 50 rocks, a character
// with equipment, quick slots, 30 inventory stacks, 10 running buffs and progress counters. Every
// step of the tick does its real work; the preferences' commit of the spawn points runs on their
// writer thread meanwhile. Target: under 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/npc/QuestManager.h"
#include "engine/core/Scene.h"
#include "engine/core/Instantiate.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "state/ItemData.h"
#include "state/QuestData.h"
#include "support/TempDir.h"
#include "support/TickWorld.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/map/UnitTemplates.h"

namespace {

// Indexed with `i % 6`, so a change in the number of names needs the same change in both creature
// loops of `BusyWorld`.
const char* const kSpecies[] = {"Wolf", "Bear", "Rabbit", "Boar", "Deer", "Bandit"};

// `BusyWorld` forms its keys as "unit_" plus a name from `kSpecies` and dereferences what `Find`
// returns, so each name there needs a template registered here under exactly that key.
void RegisterTemplates() {
    UnitTemplates::Register("unit_Wolf", tickworld::CreatureTemplate<Wolf>("Wolf"));
    UnitTemplates::Register("unit_Bear", tickworld::CreatureTemplate<Bear>("Bear"));
    UnitTemplates::Register("unit_Rabbit", tickworld::CreatureTemplate<Rabbit>("Rabbit"));
    UnitTemplates::Register("unit_Boar", tickworld::CreatureTemplate<Boar>("Boar"));
    UnitTemplates::Register("unit_Deer", tickworld::CreatureTemplate<Deer>("Deer"));
    UnitTemplates::Register("unit_Bandit", tickworld::CreatureTemplate<Bandit>("Bandit"));
}

// Places index i on a circle around the origin in steps of 0.61 radians. About 10.3 steps make a
// turn, so later turns fall between earlier points: i = 0 lies at angle 0, i = 10 at 6.1, just
// short of a full turn.
engine::Vector3 Around(int i, float radius) {
    const float angle = static_cast<float>(i) * 0.61f;
    return {radius * std::cos(angle), 0, radius * std::sin(angle)};
}

// Owns the stores, the scene and its population for one call of the benchmark. `dir` is declared
// first and so destroyed last, which keeps the directory in place until the destructor has closed
// the preferences.
struct BusyWorld {
    TempDir dir;
    std::unique_ptr<engine::Scene> scene;
    ManagerData* data = nullptr;

    // Order matters here: the stores are opened and the templates registered before the scene is
    // built, the character is filled before it enters the world, and the two closing frames run
    // once everything is placed.
    explicit BusyWorld(const ContentPack& content) {
        engine::Log::SetLevel(engine::Log::Level::Warn);
        engine::Prefs::Open(dir.str());
        engine::Credentials::Open(dir.str());
        // The clock and the tick accumulator are global state. The library may call the benchmark
        // function several times, and each new world has to start from zero.
        engine::Time::Reset();
        ManagerData::questManagerUpdate = 0;
        RegisterTemplates();
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, content);
        scene->RunFrame(1.0f / 60.0f);
        data = ManagerData::instance.get();

        auto c = std::make_shared<CustomComponents::Character>("Traveller", content.skins.at(0));
        c->currentHp = 60;
        for (int i = 0; i < 30; ++i) {
            const ItemDataRef& def = content.items[static_cast<size_t>(i) % content.items.size()];
            c->inventoryMain->push_back(std::make_shared<Item>(def, 1 + i % 5, def->durability / 2));
        }
        for (int i = 0; i < 20; ++i) {
            auto progress = std::make_shared<Progress>();
            progress->achivementType = AchivementType::Kill;
            progress->id = i;
            progress->count = i;
            c->progress.push_back(progress);
            // Accepts ids 1000, 1005 and so on up to 1095, which are the first quest of each of
            // the 20 givers below; their other four quests are not accepted.
            c->activeQuests.push_back(std::to_string(1000 + i * 5));
        }
        tickworld::EnterWorld(c);

        LocalPlayerData& live = *LocalPlayerData::instance;
        // These slots belong to the live player data rather than to `c`, so they are filled after
        // `EnterWorld`. Each slot takes the next item id, from 101 here and from 301 for the
        // support slots.
        for (size_t i = 0; i < live.inventoryEquipment.size(); ++i) {
            live.inventoryEquipment[i]->item = content.FindItem(101 + static_cast<int>(i));
            live.inventoryEquipment[i]->durability = 30;
        }
        for (size_t i = 0; i < live.inventorySupport.size(); ++i) {
            live.inventorySupport[i]->item = content.FindItem(301 + static_cast<int>(i));
            live.inventorySupport[i]->count = 5;
        }
        ManagerCanvas& canvas = *ManagerCanvas::instance;
        for (int i = 0; i < 10; ++i) {
            auto buff = std::make_shared<CustomComponents::Buff>();
            buff->data = content.allBuffs[static_cast<size_t>(i) % content.allBuffs.size()];
            buff->id = buff->data->id;
            // Large enough to keep the ten buffs running over many ticks, so the load does not
            // shrink during the measure.
            buff->duratation = 1e6f;
            buff->gObject = engine::Instantiate(canvas.buffPrefab, canvas.moduleBuffParent->transform());
            c->activeBuffs.push_back(buff);
        }

        // These creatures are not made here: each spawn point creates its own in the long frame
        // below. With six species, the first four get 17 points and the last two 16.
        for (int i = 0; i < 100; ++i) {
            const std::string species = kSpecies[i % 6];
            auto unit = tickworld::CreatureUnit(species, "unit_" + species);
            data->allUnits.emplace_back(tickworld::AddSpawnPoint(*scene, unit, Around(i, 20)));
        }
        for (int i = 0; i < 200; ++i) {
            const std::string species = kSpecies[i % 6];
            auto unit = tickworld::CreatureUnit(species, "unit_" + species);
            // The other 200 creatures have no spawn point. Their `config` is set at once, before
            // the next frame runs them.
            scene->Instantiate(*UnitTemplates::Find(unit->prefab))->GetComponent<Options>()->config = unit;
        }
        for (int g = 0; g < 20; ++g) {
            engine::GameObject* object = scene->CreateObject("giver");
            auto* giver = object->AddComponent<QuestManager>();
            giver->track = scene->CreateObject("marker", object->transform());
            for (int q = 0; q < 5; ++q) {
                auto quest = std::make_shared<QuestData>();
                // Five consecutive ids per giver, without overlap: giver 3, quest 2 gets 1017. The
                // accepted ids above depend on this formula.
                quest->id = 1000 + g * 5 + q;
                quest->objectives = {{content.FindItem(201 + q), 3}};
                giver->questList.push_back(quest);
            }
            data->allQuestManagers.emplace_back(giver);
        }
        for (int i = 0; i < 50; ++i) {
            engine::GameObject* rock = scene->CreateObject("rock");
            // Odd indices stand at radius 20 and even ones at 40, 25 rocks on each ring.
            rock->transform()->SetPosition(Around(i, i % 2 ? 20.0f : 40.0f));
            data->allRocks.emplace_back(rock);
        }

        // Just over one second, so that the tick falls due within this single frame.
        scene->RunFrame(1.01f);  // the spawn points create their creatures
        scene->RunFrame(1.0f / 60.0f);  // every creature registers
    }

    // The scene goes first, while the templates and preferences its objects may use still exist.
    ~BusyWorld() {
        scene.reset();
        UnitTemplates::Clear();
        engine::Prefs::Close();
    }

    // Adds up the per-species lists, so a creature counts once it has registered, not when it is
    // instantiated.
    size_t Creatures() const {
        return data->allWolves.size() + data->allBears.size() + data->allRabbits.size() + data->allBoars.size() +
               data->allDeers.size() + data->allBandits.size();
    }
};

void BM_OneTick(benchmark::State& state) {
    // Static, so repeated calls of this function load the pack once and it outlives every
    // `BusyWorld` built on it.
    static const ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        state.SkipWithError(loaded.error.c_str());
        return;
    }
    BusyWorld world(*loaded.pack);
    // 100 creatures from spawn points plus 200 placed directly. Any other total means that a
    // creation or registration failed and the timing would describe a lighter world.
    if (world.Creatures() != 300) {
        state.SkipWithError("the world does not hold 300 live creatures");
        return;
    }
    for (auto _ : state) {
        // No frame runs in this loop, so time does not advance by itself; without this assignment,
        // `Update` would not reach the tick on each call.
        ManagerData::questManagerUpdate = 1.5f;  // the frame that passes the second
        world.data->Update();
    }
    state.counters["creatures"] = static_cast<double>(world.Creatures());
}
BENCHMARK(BM_OneTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
