#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"

// One row of a quest giver's quest list.
class QuestInformation : public engine::Component {
public:
    QuestDataRef questData;
    engine::Ref<engine::Text> questName;
    engine::Ref<engine::Image> questStatusImage;
    QuestStatus questStatus = QuestStatus::Unlock;

    // The row's button: the quest window for this quest in the row's status.
    void Action();
};
