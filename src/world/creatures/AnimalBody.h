#pragma once

#include <initializer_list>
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
// A new destination `moveTo` away from the creature, each horizontal axis a uniform draw in
// [min, max] times `scale`; the agent heads there.
void Head(const Options& options, engine::Vector3& moveTo, engine::Vector3& moveToPoint, float min, float max,
          float scale = 1);
// A prey animal sets off running (or walking) at its unit's speed times `slowling` towards a new
// random point: flags, animator and agent as one.
void SetOff(Options& options, bool running, float slowling, engine::Vector3& moveTo, engine::Vector3& moveToPoint,
            float min, float max);
// Takes `damage` off a live creature's `health`; true when that kills it. The dead take nothing.
bool Hurt(const Options& options, float& health, float damage);
// The unit's health, energy and aggro radius, as an animal starts with them.
void ReadUnit(const Options& options, float& health, float& energy, float& radiusAgro);
// A prey animal beyond its switch radius: inactive and still, with the animator bools `moving` off.
void FallIdle(Options& options, std::initializer_list<std::string_view> moving);
// The common end of a dead animal's body: the agent off, the "DeathEnemy" tag, its box collider off.
void LayDown(Options& options);
// A prey animal's loot and kill count only while its body is not torn below `floor`.
void LeaveRemains(Options& options, float health, float floor);

}  // namespace animal
