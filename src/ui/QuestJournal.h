#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// What the quest screens read and write of the game state: the quest last shown, the quest that can be
// handed in with its status, every quest of the game and the list rows' two colours. The game-state
// manager implements it and sets `instance` with its own; none without one.
class QuestJournal {
public:
    static inline engine::Ref<QuestJournal> instance;

    virtual ~QuestJournal() = default;

    virtual QuestDataRef& SelectedQuest() = 0;
    virtual QuestDataRef& InteractionQuest() = 0;
    virtual QuestStatus& InteractionQuestStatus() = 0;
    virtual const std::vector<QuestDataRef>& AllQuests() const = 0;
    // To take or to hand in; otherwise silver.
    virtual engine::Color QuestColorOrange() const = 0;
    virtual engine::Color QuestColorSilver() const = 0;
};
