#include "economy/npc/QuestManager.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "economy/npc/NpcStart.h"
#include "economy/npc/QuestMarkers.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/QuestData.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool HoldsAll(const std::vector<std::string>& ids, const std::vector<int>& needed) {
    return std::all_of(needed.begin(), needed.end(),
                       [&](int quest) { return Holds(ids, NumberText::FormatInt(quest)); });
}

// For at least one objective the resource inventory holds a stack of its item with enough in it.
bool ObjectivesMet(const QuestData& quest, const ItemList& resources) {
    for (const Quest& objective : quest.objectives) {
        if (!objective.item) continue;
        for (const auto& stack : resources)
            if (stack && stack->config == objective.item && stack->count >= objective.count) return true;
    }
    return false;
}

}  // namespace

void QuestManager::Start() {
    if (engine::GameObject* marker = track.get())
        if (auto* image = marker->GetComponent<engine::Image>())
            if (const ManagerCanvas* canvas = ManagerCanvas::instance.get()) image->sprite = canvas->questTakeImage;
    StartNpc(*gameObject(), dropComponent.get(), config.get());
}

void QuestManager::UpdateManagers() {
    QuestMarkers* data = QuestMarkers::instance.get();
    if (!data || !data->SelectedCharacter()) return;
    const CustomComponents::Character& character = *data->SelectedCharacter();
    LocalPlayerData* player = LocalPlayerData::instance.get();

    showQuestList.clear();
    bool orange = false;
    for (const QuestDataRef& quest : questList) {
        if (!quest) continue;
        const std::string id = NumberText::FormatInt(quest->id);
        if (Holds(character.completedQuests, id)) continue;
        if (Holds(character.activeQuests, id)) {
            showQuestList.push_back(id);
            if (character.inventoryResource && ObjectivesMet(*quest, *character.inventoryResource)) {
                orange = true;
                if (player && !Holds(player->questsCanBeCompleted, id)) player->questsCanBeCompleted.push_back(id);
            }
        } else if (HoldsAll(character.completedQuests, quest->completedQuests)) {
            showQuestList.push_back(id);
            orange = true;
        }
    }

    if (engine::GameObject* marker = track.get()) {
        marker->SetActive(!showQuestList.empty());
        if (auto* image = marker->GetComponent<engine::Image>())
            image->color = orange ? data->QuestColorOrange() : data->QuestColorSilver();
    }
}
