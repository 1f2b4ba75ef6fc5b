#include "world/map/SpawnPoint.h"

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "state/UnitData.h"
#include "world/player/LocalPlayerMovement.h"

std::optional<float> SpawnPoint::PlayerDistance() const {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player) return std::nullopt;
    engine::GameObject* model = player->skin.get();
    if (!model) return std::nullopt;
    return engine::Vector3::Distance(transform()->position(), model->transform()->position());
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
    if (isActive) {
        if (!UnitObject && near) InitializeUnit();
        return;
    }
    respawning -= 1;
    if (respawning > 0) return;
    respawning = 0;
    if (near) {
        isActive = true;
        InitializeUnit();
    }
}

void SpawnPoint::InitializeUnit() {
    // The unit's object and its loot are created by the world's spawn work from the unit's template.
    UnitRespawnTime = unit ? unit->respawnTime : 0;
    UnitLive = true;
    respawning = static_cast<int>(UnitRespawnTime);
}
