#pragma once

#include <string_view>

#include "engine/math/Vector3.h"

class Options;

namespace engine {
class GameObject;
}  // namespace engine

// What the animal species do alike with a creature's body, animator and agent. Each reads none when
// the creature lacks that part.
namespace animal {

// The position that stands for the creature (its `skin`, else its own object).
engine::Vector3 Position(const Options& options);
// The local player's model, none outside the world.
engine::GameObject* PlayerModel();
// Distance from the creature to the player's model; far beyond any range without one.
float DistanceToPlayer(const Options& options);
void Bool(const Options& options, std::string_view name, bool value);
void Speed(const Options& options, float speed);
void GoTo(const Options& options, engine::Vector3 destination);
// The common end of a dead animal's body: the agent off, the "DeathEnemy" tag, its box collider off.
void LayDown(Options& options);
// The kill record and analytics of the combatant base for this creature.
void RecordKill(Options& options);

}  // namespace animal
