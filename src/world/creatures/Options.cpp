/*
 * Ties a creature to the rest of the world at both ends of its life. Start matches the unit's name
 * to a family and adds the creature's species component to that family's list; later Decay lowers
 * the corpse and destroys it, and DropLoot turns the rolled loot into a container with a pickup
 * zone. Listing and loot both need the CreatureLists instance and are skipped without it, while
 * family and decay time are still set. Decay counts down the value Start copies from the unit;
 * left at its initial 0, the first call would destroy the object.
 */
#include "world/creatures/Options.h"

#include <string_view>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/appearance/FleshDrop.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/CreatureLists.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/interaction/InteractiveLootZone.h"
#include "world/interaction/LootData.h"
#include "world/map/SpawnPoint.h"

namespace {

// Appends the object's species component to its list; a template without that component joins none.
template <typename Species>
void Join(const Options& options, std::vector<engine::Ref<Species>>& list) {
    // Nothing checks for an entry already present, so a second Start would list the creature
    // twice.
    if (Species* species = options.GetComponent<Species>())
        list.emplace_back(species);
    else
        engine::Log::Debug("creature '{}' has no component of its species", options.gameObject()->name);
}

// The object a loot template makes under `parent`; a plain object when no template is set.
engine::GameObject* Make(engine::Scene& scene, const engine::Template& made, engine::Transform* parent, const char* name) {
    if (made) return engine::Instantiate(made, parent);
    return scene.CreateObject(name, parent);
}

}  // namespace

void Options::Start() {
    // Set before the config check, so a creature without a unit still has its behaviour and a body
    // to place loot at.
    ai = GetComponent<IEnemyBehaviour>();
    skin = gameObject();
    if (!config) return;

    CreatureLists* data = CreatureLists::instance.get();
    const std::string_view name = config->nameUnit;
    using W = WorldTexts;
    // A name that matches no branch keeps the family already set, Wolf by default, and joins no
    // list.
    if (name == W::kRabbit) {
        family = UnitFamily::Rabbit;
        if (data) Join(*this, data->AllRabbits());
    } else if (name == W::kBear) {
        family = UnitFamily::Bear;
        if (data) Join(*this, data->AllBears());
    } else if (name == W::kDeer) {
        family = UnitFamily::Deer;
        if (data) Join(*this, data->AllDeers());
    } else if (name == W::kWolf) {
        family = UnitFamily::Wolf;
        if (data) Join(*this, data->AllWolves());
    } else if (name == W::kBoar) {
        family = UnitFamily::Boar;
        if (data) Join(*this, data->AllBoars());
    } else if (name == W::kBandit) {
        family = UnitFamily::Bandit;
        if (data) Join(*this, data->AllBandits());
        // The fighter is dressed in its unit's outfit over a random look.
        if (Bandit* fighter = GetComponent<Bandit>())
            if (::FleshDrop* look = fighter->DropComponent.get()) look->HumanoidRefreshSet(config->UnitSet);
    }
    decay = config->decay;
}

void Options::Decay() {
    // The test below is strict: from 1 the calls leave 0.5, 0 and -0.5, so the third one destroys
    // the creature.
    decay -= 0.5f;
    if (engine::GameObject* corpse = skin.get())
        corpse->transform()->SetPosition(transform()->position() - engine::Vector3(0, 0.01f, 0));
    if (decay < 0) engine::Destroy(gameObject());
}

void Options::DropLoot() {
    if (!loot || loot->empty()) return;
    CreatureLists* data = CreatureLists::instance.get();
    engine::Scene* scene = gameObject()->scene();
    if (!data || !scene) return;

    engine::GameObject* container = Make(*scene, data->LootPrefab(), data->LootParent(), "loot");
    if (!container) return;
    engine::GameObject* body = skin ? skin.get() : gameObject();
    container->transform()->SetPosition(body->transform()->position());
    auto* lootData = container->GetComponent<LootData>();
    // Added only when absent, so the plain object from Make works as well as a template that
    // carries the component.
    if (!lootData) lootData = container->AddComponent<LootData>();
    lootData->DropList = loot;
    lootData->parent = spawnPoint ? spawnPoint->GetComponent<SpawnPoint>() : nullptr;

    engine::GameObject* button = Make(*scene, data->LootZonePrefab(), data->LootZoneParent(), "lootZone");
    // The container is already in the world with its loot by now; only the pickup zone is left
    // out.
    if (!button) return;
    auto* zone = button->GetComponent<InteractiveLootZone>();
    if (!zone) zone = button->AddComponent<InteractiveLootZone>();
    zone->lootData = lootData;
    zone->isActive = true;
}
