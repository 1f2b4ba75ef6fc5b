/*
 * Starts a countdown whenever the component is enabled and destroys the whole object when it ends.
 */
#include "world/combat/BloodPrefabRemove.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/time/WaitForSeconds.h"

void BloodPrefabRemove::OnEnable() { StartRoutine(RemoveLater()); }

engine::Routine BloodPrefabRemove::RemoveLater() {
    co_await engine::WaitForSeconds(destroy_time);
    engine::Destroy(gameObject());
}
