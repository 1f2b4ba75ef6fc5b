/*
 * Fills the snapshot with plain pointers to the played and the selected character, so both must
 * outlive it. An unset status becomes an empty string, and without a proxy the position keeps its
 * default.
 */
#include "ui/PlayerSnapshotOf.h"

#include "engine/core/Transform.h"
#include "world/player/LocalPlayerMovement.h"

ClientMessages::PlayerSnapshot PlayerSnapshotOf(const LocalPlayerMovement& player,
                                                const CustomComponents::Character& selected) {
    ClientMessages::PlayerSnapshot snapshot;
    snapshot.played = player.character.get();
    snapshot.selected = &selected;
    snapshot.status = player.status.value_or(std::string());
    snapshot.ghostSync = player.ghostSync;
    if (engine::GameObject* proxy = player.ghost.get()) snapshot.proxyWorldPosition = proxy->transform()->position();
    return snapshot;
}
