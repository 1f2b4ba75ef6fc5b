#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// One active-quest row of the map screen.
class QuestInfo : public engine::Component {
public:
    engine::Ref<engine::Text> quest_info_name;
    engine::Ref<engine::Text> quest_info_progress;
    int quest_id = 0;

    // The row's button: the quest window for the quest with `quest_id`, as one under way; nothing when
    // no quest has that id.
    void Activation();
};
