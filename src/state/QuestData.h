#pragma once

#include <string>
#include <vector>

#include "state/ConfigEntries.h"
#include "state/Enumerations.h"

// The definition of a quest.
struct QuestData {
    int id = 0;  // the character's quest lists hold it as decimal text
    QuestStatus status = QuestStatus::Unlock;
    std::vector<int> completedQuests;  // compared by quest givers with the character's completed quests
    std::string nameRu, nameEn, nameFr, nameEs, nameDe, nameCn, namePt;
    std::string descriptionRu, descriptionEn, descriptionFr, descriptionEs, descriptionDe, descriptionCn,
        descriptionPt;
    std::vector<Quest> objectives;
    std::vector<Quest> rewards;
};
