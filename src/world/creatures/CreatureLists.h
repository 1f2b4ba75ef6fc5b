#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "state/Enumerations.h"

class Wolf;
class Bear;
class Boar;
class Rabbit;
class Deer;
class Bandit;
class IEnemyBehaviour;

namespace engine {
class Transform;
}  // namespace engine

// The lists of live creatures of each species, which a creature joins when it starts. The game-state
// manager implements it and sets `instance` with its own; none without one.
class CreatureLists {
public:
    static inline engine::Ref<CreatureLists> instance;

    virtual ~CreatureLists() = default;

    virtual std::vector<engine::Ref<Wolf>>& AllWolves() = 0;
    virtual std::vector<engine::Ref<Bear>>& AllBears() = 0;
    virtual std::vector<engine::Ref<Boar>>& AllBoars() = 0;
    virtual std::vector<engine::Ref<Rabbit>>& AllRabbits() = 0;
    virtual std::vector<engine::Ref<Deer>>& AllDeers() = 0;
    virtual std::vector<engine::Ref<Bandit>>& AllBandits() = 0;

    // The nearest listed deer or rabbit to `position`; none for other families or an empty list.
    virtual engine::Ref<IEnemyBehaviour> FindTarget(UnitFamily target, engine::Vector3 position) const = 0;

    // Where a dead creature's loot goes: the container and pickup button templates and their parents.
    virtual const engine::Template& LootPrefab() const = 0;
    virtual engine::Transform* LootParent() const = 0;
    virtual const engine::Template& LootZonePrefab() const = 0;
    virtual engine::Transform* LootZoneParent() const = 0;
    // The world button of an NPC or a resource node, made under LootZoneParent too.
    virtual const engine::Template& NpcZonePrefab() const = 0;
};
