#pragma once

#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "state/ConfigEntries.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class Options;
class Bandit;

// The parts of a creature template beyond its body and model, for a creature `size` big.
namespace creature_parts {

// The animator with the parameters its species sets, on the creature's own object.
void AddAnimator(engine::GameObject& body, Options& options, std::string_view nameUnit, std::string_view prefab);

// The target marker under the creature, hidden until the player targets it.
void AddSelectMarker(engine::Scene& scene, engine::GameObject& body, Options& options, engine::Vector3 size);

// A sword fighter's sword with its trigger and trail, its hips, severable limbs, markers, effects, a
// look variant for each piece of its `outfit`, and the numbers its template sets.
void AddFighterParts(engine::Scene& scene, engine::GameObject& body, Options& options, Bandit& fighter,
                     engine::Vector3 size, engine::Color color, const EquipmentSetConfig& outfit);

}  // namespace creature_parts
