#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Wolf;
class Bear;
class Boar;
class Rabbit;
class Deer;
class Bandit;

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
};
