#pragma once

// Builders for scenes in which the one-second tick runs: world entry of a character, creatures,
// spawn points, quest givers and rocks. Header-only, so that benchmarks can use them too.

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "state/Character.h"
#include "gamestate/ManagerData.h"
#include "state/UnitData.h"
#include "ui/ManagerCanvas.h"
#include "world/creatures/Options.h"
#include "world/map/SpawnPoint.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace tickworld {

// What world entry sets up for the tick: the selected character, the live inventories sharing its
// lists, the player's character, the wallet and the game canvas.
inline void EnterWorld(const std::shared_ptr<CustomComponents::Character>& character) {
    ManagerData& data = *ManagerData::instance;
    data.selectedCharacter = character;
    data.account->AddCharacter(character);
    LocalPlayerData& live = *LocalPlayerData::instance;
    live.inventoryMain = character->inventoryMain;
    live.inventoryResource = character->inventoryResource;
    LocalPlayerMovement::instance->character = character;
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    if (canvas.Coins.size() >= 4) {
        canvas.Coins[0].Count = character->coinBronze;
        canvas.Coins[1].Count = character->coinSilver;
        canvas.Coins[2].Count = character->coinGold;
        canvas.Coins[3].Count = character->coinRubies;
    }
    if (engine::GameObject* game = canvas.canvasGame.get()) game->SetActive(true);
    if (engine::GameObject* menu = canvas.canvasMenu.get()) menu->SetActive(false);
    data.isGame = true;
    data.isMenu = false;
}

inline engine::GameObject* PlayerModel() { return LocalPlayerMovement::instance->skin.get(); }

inline void PlacePlayer(engine::Vector3 position) { PlayerModel()->transform()->SetPosition(position); }

// A creature template of one species: Options, the species component and a navigation agent.
template <typename Species>
engine::Template CreatureTemplate(std::string name) {
    return engine::Template(name, [name](engine::Scene& scene) {
        engine::GameObject* body = scene.CreateObject(name);
        auto* options = body->AddComponent<Options>();
        options->agent = body->AddComponent<engine::NavMeshAgent>();
        body->AddComponent<Species>();
        return body;
    });
}

// A unit record for a creature species.
inline std::shared_ptr<UnitData> CreatureUnit(const std::string& species, const std::string& prefab, int id = 10) {
    auto unit = std::make_shared<UnitData>();
    unit->nameUnit = species;
    unit->id = id;
    unit->typeUnit = UnitType::Agressive;
    unit->prefab = prefab;
    unit->respawnTime = 60;
    unit->radius = 12;
    unit->decay = 10;
    return unit;
}

// A live creature of `Species` at `position`; it joins its species' list on its first update (the
// next frame).
template <typename Species>
Species* AddCreature(engine::Scene& scene, const UnitDataRef& unit, engine::Vector3 position) {
    engine::GameObject* body = scene.Instantiate(CreatureTemplate<Species>(unit->nameUnit));
    body->transform()->SetPosition(position);
    auto* options = body->GetComponent<Options>();
    options->config = unit;
    return body->GetComponent<Species>();
}

// A spawn point at `position` owning `unit`.
inline SpawnPoint* AddSpawnPoint(engine::Scene& scene, const UnitDataRef& unit, engine::Vector3 position,
                                 const std::string& name = "spawnPoint") {
    engine::GameObject* object = scene.CreateObject(name);
    object->transform()->SetPosition(position);
    auto* point = object->AddComponent<SpawnPoint>();
    point->unit = unit;
    return point;
}

}  // namespace tickworld
