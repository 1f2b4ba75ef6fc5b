#include "economy/npc/QuestManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "economy/npc/NpcStart.h"
#include "economy/npc/QuestMarkers.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/QuestData.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

// The quest that a new character may take up besides the endless ones.
constexpr int kFirstQuestId = 100;

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// One stack of the resource inventory alone covers one of the objectives, taken in order.
bool Ready(const QuestData& quest, const ItemList* resources) {
    if (!resources) return false;
    for (const Quest& objective : quest.objectives) {
        if (!objective.item) continue;
        for (const auto& stack : *resources)
            if (stack && stack->config == objective.item && stack->count >= objective.count) return true;
    }
    return false;
}

// The quest id an entry of the character's lists names: only the plain decimal text of an id names one.
std::optional<int> IdNamed(const std::string& entry) {
    const std::optional<int> id = NumberText::ParseInt(entry);
    return id && NumberText::FormatInt(*id) == entry ? id : std::nullopt;
}

// A new character may take up the endless quests and the first one; later a quest opens once every
// completed quest stands, as a nonzero id, among the quests it follows.
bool Available(const QuestData& quest, const std::vector<std::optional<int>>& completed) {
    if (completed.empty()) return quest.status == QuestStatus::Endless || quest.id == kFirstQuestId;
    return std::all_of(completed.begin(), completed.end(), [&](const std::optional<int>& done) {
        return done && *done != 0 &&
               std::find(quest.completedQuests.begin(), quest.completedQuests.end(), *done) !=
                   quest.completedQuests.end();
    });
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
    const ManagerCanvas* canvas = ManagerCanvas::instance.get();
    engine::GameObject* marker = track.get();
    engine::Image* image = marker ? marker->GetComponent<engine::Image>() : nullptr;
    auto show = [&](engine::SpriteHandle ManagerCanvas::*sprite, engine::Color colour) {
        if (marker) marker->SetActive(true);
        if (!image) return;
        if (canvas) image->sprite = canvas->*sprite;
        image->color = colour;
    };

    std::vector<std::optional<int>> completedIds;
    completedIds.reserve(character.completedQuests.size());
    for (const std::string& entry : character.completedQuests) completedIds.push_back(IdNamed(entry));

    if (marker) marker->SetActive(false);
    showQuestList.clear();
    for (const QuestDataRef& quest : questList) {
        if (!quest) continue;
        const std::string id = NumberText::FormatInt(quest->id);
        const bool completed = Holds(character.completedQuests, id);
        // A completed quest hides the marker, even one an earlier quest showed.
        if (completed && marker) marker->SetActive(false);
        if (Holds(character.activeQuests, id)) {
            const bool ready = Ready(*quest, player ? player->inventoryResource.get() : nullptr);
            showQuestList.push_back(id);
            show(&ManagerCanvas::questGiveImage, ready ? data->QuestColorOrange() : data->QuestColorSilver());
            if (ready && !Holds(player->questsCanBeCompleted, id)) player->questsCanBeCompleted.push_back(id);
            return;  // the giver deals with one accepted quest at a time
        }
        if (completed) continue;
        if (Available(*quest, completedIds)) {
            showQuestList.push_back(id);
            show(&ManagerCanvas::questTakeImage, data->QuestColorOrange());
        }
    }
}
