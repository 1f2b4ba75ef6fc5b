#pragma once

#include <string>
#include <vector>

#include "state/ConfigRefs.h"

// What the quest dialog reads of a quest giver: every quest it knows and the decimal ids of those it
// offers or takes back now. The quest giver's component implements it.
class QuestOffer {
public:
    virtual ~QuestOffer() = default;

    virtual const std::vector<QuestDataRef>& QuestList() const = 0;
    virtual const std::vector<std::string>& ShowQuestList() const = 0;
};
