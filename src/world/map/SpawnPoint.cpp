/*
 * Runs the life of one unit at a fixed point: it is created when the player is near, removed when
 * the player is far, and counted back after an absence. Creature points go through
 * RefreshUnitStatus and then SpawnUpdate, resource points through RefreshResourceStatus. Both
 * paths create through InitializeUnit, which restarts the countdown and rolls the loot. UnitObject
 * and respawning are the state they share, and each refresh call takes one from the countdown, so
 * the calls must come once a second.
 */
#include "world/map/SpawnPoint.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/services/Log.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/SaturatingInt.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/creatures/AIWeaponTrigger.h"
#include "world/creatures/Options.h"
#include "world/interaction/InteractiveNPCZone.h"
#include "world/interaction/LootData.h"
#include "world/map/UnitTemplates.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerSession.h"

namespace {

// Whole seconds of a respawn time, held inside the int range.
int WholeSeconds(float seconds) {
    // NaN would pass through the clamp, and converting it to int is undefined. Other values lose
    // their fraction and are held in range, so 12.9 gives 12.
    if (std::isnan(seconds)) return 0;
    return static_cast<int>(std::clamp<double>(std::trunc(static_cast<double>(seconds)), INT_MIN, INT_MAX));
}

bool QuestActive(int questId) {
    PlayerSession* data = PlayerSession::instance.get();
    if (!data || !data->SelectedCharacter()) return false;
    // Active quests are stored as text, so the number is formatted before the search.
    const std::string id = NumberText::FormatInt(questId);
    const auto& active = data->SelectedCharacter()->activeQuests;
    return std::find(active.begin(), active.end(), id) != active.end();
}

}  // namespace

bool SpawnPoint::IsResourcePoint() const { return unit && unit->typeUnit == UnitType::Resource; }

// An empty result makes the callers neither create nor remove anything, though their countdowns
// still run.
std::optional<float> SpawnPoint::PlayerDistance() const {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player) return std::nullopt;
    engine::GameObject* model = player->skin.get();
    if (!model) return std::nullopt;
    return engine::Vector3::Distance(transform()->position(), model->transform()->position());
}

// A creature point out of range here is left to RefreshUnitStatus. Its countdown starts at 0, so
// the first call with the player in range creates the unit.
void SpawnPoint::Start() {
    if (!unit || IsResourcePoint()) return;
    const std::optional<float> distance = PlayerDistance();
    if (distance && *distance < kSpawnDistance) InitializeUnit();
}

void SpawnPoint::RefreshUnitStatus() {
    std::optional<float> distance = PlayerDistance();
    if (!UnitObject) {
        // The count runs even while the player is far away and may go below zero, hence the
        // saturating subtraction. From 3 it takes three calls to reach 0. A creature removed for
        // distance also waits out the count that InitializeUnit set, because nothing is subtracted
        // while the object exists.
        respawning = SaturatingSub(respawning, 1);
        if (respawning <= 0 && distance && *distance < kSpawnDistance) {
            isActive = true;
            InitializeUnit();
        }
    }
    if (engine::GameObject* object = UnitObject.get()) {
        // Between the two distances neither branch runs. A player at 32 leaves a present unit as
        // it is and does not bring back an absent one, so small steps around one boundary cannot
        // create and remove it repeatedly.
        if (distance && *distance > kRemoveDistance) {
            object->SetActive(false);
            isActive = false;
            engine::Destroy(object);
            UnitObject.reset();
        } else if (distance && *distance < kSpawnDistance) {
            object->SetActive(true);
        }
    }
}

void SpawnPoint::SpawnUpdate() {
    if (options) CheckStatusUnit();
}

void SpawnPoint::CheckStatusUnit() {
    Options* creature = options.get();
    if (!creature) return;
    engine::GameObject* body = creature->skin ? creature->skin.get() : creature->gameObject();
    const float away = engine::Vector3::Distance(transform()->position(), body->transform()->position());
    // While isReturn is set the leash is not checked. It clears below kReturnedDistance, and the
    // radius counts again from the next call.
    if (creature->isReturn) {
        if (away < kReturnedDistance) creature->isReturn = false;
    } else if (unit && away > unit->radius) {
        ReturnToSpawnPoint();
    }

    // UnitLive lets this block run once per life. The check after it then holds in the same call
    // and in later ones, so Decay is called repeatedly while the dead creature remains bound.
    if (creature->isDead && UnitLive) {
        UnitLive = false;
        isActive = false;
        UnitRespawnTime = unit ? unit->respawnTime : 0;
    }
    if (creature->isDead && !UnitLive) creature->Decay();
}

void SpawnPoint::ReturnToSpawnPoint() {
    Options* creature = options.get();
    if (!creature || creature->isActive || creature->isDead) return;
    if (engine::NavMeshAgent* agent = creature->agent.get()) agent->Warp(transform()->position());
}

void SpawnPoint::RefreshResourceStatus() {
    const std::optional<float> distance = PlayerDistance();
    const bool near = distance && *distance < kSpawnDistance;
    if (engine::GameObject* object = UnitObject.get()) {
        if (distance && *distance > kRemoveDistance) {
            object->SetActive(false);
            isActive = false;
            engine::Destroy(object);
            UnitObject.reset();
        } else if (near) {
            object->SetActive(true);
        }
    }
    // An active node without an object is created as soon as the player is near, with no wait. A
    // node just removed for distance is inactive and falls through to the countdown.
    if (isActive) {
        if (!UnitObject && near) InitializeUnit();
        return;
    }
    respawning = SaturatingSub(respawning, 1);
    if (respawning > 0) return;
    // Holding the count at zero keeps a due node ready until the player comes near.
    respawning = 0;
    if (near) {
        isActive = true;
        InitializeUnit();
    }
}

engine::GameObject* SpawnPoint::CreateUnitObject() {
    engine::GameObject* made = nullptr;
    if (!unit) {
        engine::Log::Debug("spawn point '{}': no unit", gameObject()->name);
    } else if (const engine::Template* tmpl = UnitTemplates::Find(unit->prefab)) {
        made = engine::Instantiate(*tmpl, transform());
        if (made) made->transform()->SetLocalPosition(engine::Vector3());
    } else {
        engine::Log::Debug("spawn point '{}': no template named '{}'", gameObject()->name, unit->prefab);
    }
    // This is assigned on failure too, so UnitObject never keeps an earlier object after an
    // unsuccessful creation.
    UnitObject = made;
    return made;
}

void SpawnPoint::SetUpCreature(engine::GameObject& made) {
    // The creature must be bound before InitializeLoot runs, because the loot goes into whatever
    // options refers to.
    options = made.GetComponent<Options>();
    if (Options* creature = options.get()) {
        creature->spawnPoint = gameObject();
        creature->config = unit;
        if (engine::GameObject* weapon = creature->attackCollider.get())
            if (auto* trigger = weapon->GetComponent<AIWeaponTrigger>()) trigger->data = unit;
    }
    InitializeLoot();
}

void SpawnPoint::InitializeUnit() {
    engine::GameObject* made = CreateUnitObject();
    UnitRespawnTime = unit ? unit->respawnTime : 0;
    UnitLive = true;
    // The countdown restarts even when nothing was made, so a creature point without a usable
    // template waits it out before trying again.
    respawning = WholeSeconds(UnitRespawnTime);
    if (!made) return;

    if (IsResourcePoint()) {
        engine::Transform* body = made->transform();
        // A node made without a container gets an empty one, so that every node can be gathered.
        resource = made->GetComponent<LootData>();
        if (!resource) resource = made->AddComponent<LootData>();
        resourceModel = body->childCount() > 0 ? body->GetChild(0)->gameObject() : nullptr;
        // The two flowers get no animator even when they have a second child.
        const bool flower = unit->nameUnit == WorldTexts::kFlowerBlue || unit->nameUnit == WorldTexts::kFlowerRed;
        // A node made without a second child has nothing to animate.
        resourceAnimator = !flower && body->childCount() > 1
                               ? body->GetChild(1)->gameObject()->GetComponent<engine::Animator>()
                               : nullptr;
        InteractiveNPCZone::Create(*made, true);
        InitializeLoot();
        return;
    }
    SetUpCreature(*made);
}

// The result is set up as a creature without a look at the unit's type, so this is not for
// resource points.
void SpawnPoint::SpawnUnit() {
    engine::GameObject* made = CreateUnitObject();
    UnitLive = true;
    if (made) SetUpCreature(*made);
}

void SpawnPoint::RefreshStats() {
    Options* creature = options.get();
    engine::Renderer* model = creature ? creature->model.get() : nullptr;
    if (!unit || !model) return;
    // A set slot without an item still has its texture written, using an empty name for the
    // lookup.
    const auto texture = [](const ItemDataRef& item) { return TextureNamed(item ? item->textureItem : AssetName()); };
    engine::Material& material = model->material;
    material.SetTexture(WorldTexts::kCreatureSkin, TextureNamed(unit->UnitSkinTexture));
    material.SetTexture(WorldTexts::kCreatureArmor, texture(unit->UnitSet.Armor));
    material.SetTexture(WorldTexts::kCreaturePants, texture(unit->UnitSet.Pants));
    material.SetTexture(WorldTexts::kCreatureGloves, texture(unit->UnitSet.Gloves));
    material.SetTexture(WorldTexts::kCreatureBoots, texture(unit->UnitSet.Boots));
}

void SpawnPoint::InitializeLoot() {
    if (!unit) return;
    if (IsResourcePoint()) {
        if (LootData* node = resource.get()) RollLoot(*node->DropList, kResourceLootLimit);
        return;
    }
    Options* creature = options.get();
    if (!creature) return;
    // A creature without a list gets one here, while a node brings its own DropList. An existing
    // list is added to, not emptied.
    if (!creature->loot) creature->loot = std::make_shared<ItemList>();
    RollLoot(*creature->loot, kCreatureLootLimit);
}

// Clearing isActive hands the node to the countdown in RefreshResourceStatus. A respawn time of
// 90.5 becomes 90 calls.
void SpawnPoint::ResourceDepleted() {
    isActive = false;
    respawning = WholeSeconds(unit ? unit->respawnTime : 0);
}

void SpawnPoint::RollLoot(ItemList& loot, size_t limit) const {
    for (const ItemsDropped& row : unit->DropTable) {
        // The size is tested before a row is added, so a limit of 5 still lets a sixth entry in.
        if (loot.size() > limit) break;
        // Every row reached draws its roll, whether it applies or not.
        const int roll = engine::Random::Range(0, 100);
        // A questId of 0 marks a row that needs no quest.
        if (row.questId != 0 && !QuestActive(row.questId)) continue;
        // Equality counts: with a chance of 25, a roll of 25 drops the item and 26 does not.
        if (static_cast<float>(roll) <= row.DropChanceItem)
            loot.push_back(
                std::make_shared<Item>(row.DropConfigItem, engine::Random::Range(row.DropCountMin, row.DropCountMax)));
    }
}
