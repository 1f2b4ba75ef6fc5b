#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "state/Character.h"

// What a quest giver's marker reads of the game state: the played character's quests and the
// marker's two colours. The game-state manager implements it and sets `instance` with its own; none
// without one.
class QuestMarkers {
public:
    static inline engine::Ref<QuestMarkers> instance;

    virtual ~QuestMarkers() = default;

    virtual std::shared_ptr<CustomComponents::Character>& SelectedCharacter() = 0;
    // A quest can be handed in or taken up; otherwise silver.
    virtual engine::Color QuestColorOrange() const = 0;
    virtual engine::Color QuestColorSilver() const = 0;
};
