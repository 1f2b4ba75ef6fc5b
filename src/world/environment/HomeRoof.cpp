/*
 * Ties the roof's shadow mode and the player's area to one trigger: enter and exit filter by the
 * same tag, then set both values as a pair.
 */
#include "world/environment/HomeRoof.h"

#include "engine/physics/Collider.h"
#include "world/WorldTexts.h"
#include "world/player/LocalPlayerData.h"

namespace {

void Show(engine::Renderer* roof, engine::ShadowCastingMode mode) {
    if (roof) roof->shadowCastingMode = mode;
}

void SetArea(Area area) {
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) live->area = area;
}

}  // namespace

void HomeRoof::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(WorldTexts::kTagHomeRoofProbe)) return;
    Show(roofMesh.get(), engine::ShadowCastingMode::ShadowsOnly);
    SetArea(Area::Home);
}

void HomeRoof::OnTriggerExit(engine::Collider& other) {
    if (!other.CompareTag(WorldTexts::kTagHomeRoofProbe)) return;
    Show(roofMesh.get(), engine::ShadowCastingMode::On);
    // Leaving sets Ground whatever the area was before entering.
    SetArea(Area::Ground);
}
