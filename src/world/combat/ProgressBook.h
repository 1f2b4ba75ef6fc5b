#pragma once

#include "engine/core/Ref.h"
#include "state/Enumerations.h"

// The achievement counters that combat adds to. The game-state manager implements it and sets
// `instance` with its own; none without one.
class ProgressBook {
public:
    static inline engine::Ref<ProgressBook> instance;

    virtual ~ProgressBook() = default;

    virtual void AddProgress(AchivementType _type, int _id, int _count) = 0;
};
