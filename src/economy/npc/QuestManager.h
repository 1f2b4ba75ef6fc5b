#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"
#include "world/appearance/FleshDrop.h"
#include "world/interaction/QuestOffer.h"

// A quest giver: the quests it knows, the ones it currently offers or takes back, and its overhead
// marker.
class QuestManager : public engine::Component, public QuestOffer {
public:
    std::vector<QuestDataRef> questList;  // configured with the scene
    std::vector<std::string> showQuestList;  // decimal ids of the quests offered or taken back now
    UnitDataRef config;
    engine::Ref<FleshDrop> dropComponent;
    engine::Ref<engine::GameObject> track;  // the overhead marker, with an image

    // The marker takes the take-up sprite (it stays shown or hidden until the first update); then the
    // look and the interaction button of every NPC.
    void Start() override;

    // Once a game second: rebuilds the offered quests and the marker from the selected character's
    // quests and resource inventory, and records the active quests whose objectives are met.
    virtual void UpdateManagers();

    const std::vector<QuestDataRef>& QuestList() const override { return questList; }
    const std::vector<std::string>& ShowQuestList() const override { return showQuestList; }
};
