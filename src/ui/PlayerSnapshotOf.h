#pragma once

#include "net/ClientMessages.h"

class LocalPlayerMovement;
namespace CustomComponents {
struct Character;
}

// What the guest registration and the re-join send of the player in the world: the played
// character's name and look, the selected character's lists, the activity and the positions.
ClientMessages::PlayerSnapshot PlayerSnapshotOf(const LocalPlayerMovement& player,
                                                const CustomComponents::Character& selected);
