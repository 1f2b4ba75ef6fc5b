/*
 * Runs quests from the list row through the information window to taking and handing in. The
 * QuestJournal singleton carries the choice between calls: refreshing the window sets
 * SelectedQuest, which QuestTake reads, and opening it for a finished quest sets InteractionQuest,
 * which QuestGive reads. Progress is kept on the character as quest ids in text form, and handing
 * in moves an id from activeQuests to completedQuests.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/storage/Prefs.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/AssetLookup.h"
#include "state/GameStateTexts.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/QuestData.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/QuestInformation.h"
#include "ui/QuestJournal.h"
#include "ui/UiTexts.h"
#include "world/player/LocalPlayerData.h"

namespace {

// Compares text exactly, so ids must be written the same way everywhere, here with
// NumberText::FormatInt.
bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void SetText(const engine::Ref<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.get()) t->text = text;
}

// Takes a pointer to member so that the clip is read only once the sound manager is known to
// exist.
void PlayInterfaceSound(const ManagerSound::Clip ManagerSound::*clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->*clip, SoundChannel::kInterface);
}

// The pointer is borrowed from MenuState's shared pointer and is meant for use within the current
// call.
CustomComponents::Character* PlayedCharacter() {
    MenuState* data = MenuState::instance.get();
    return data ? data->SelectedCharacter().get() : nullptr;
}

// A row's look by its status: what can be handed in or taken is orange, a quest under way silver.
struct RowLook {
    QuestStatus status;
    engine::SpriteHandle ManagerCanvas::*sprite;
    bool orange;
};
// A status without an entry keeps the sprite and colour of the row prefab.
constexpr RowLook kRowLooks[] = {
    {QuestStatus::Done, &ManagerCanvas::questGiveImage, true},
    {QuestStatus::Active, &ManagerCanvas::questGiveImage, false},
    {QuestStatus::Unlock, &ManagerCanvas::questTakeImage, true},
};

// The window's buttons and the remembered quest by the state it opens in; the other states change
// neither.
struct WindowState {
    QuestStatus status;
    bool accept, handIn, remember;
};
constexpr WindowState kWindowStates[] = {
    {QuestStatus::Unlock, true, false, false},
    {QuestStatus::Done, false, true, true},
    {QuestStatus::Active, false, false, false},
};

// The first stack of `item` with at least `count` in it; none when no stack has enough.
Item* StackWithAtLeast(ItemList& list, const ItemDataRef& item, int count) {
    // Amounts are not added up across stacks: two stacks of 3 do not satisfy a count of 5.
    for (const std::shared_ptr<Item>& stack : list)
        if (stack && stack->config == item && stack->count >= count) return stack.get();
    return nullptr;
}

}  // namespace

void ManagerCanvas::ShowQuestInformation(bool _status, QuestDataRef _data, QuestStatus _statusQuest) {
    // Filled before it is shown, so the window does not appear with the previous quest's contents.
    // When _status is false the refresh is skipped, but the buttons and the journal below still
    // follow _statusQuest.
    if (_status && _data) QuestInformationRefresh(_data);
    SetModuleShown(questInformation, _status);
    QuestJournal* journal = QuestJournal::instance.get();
    for (const WindowState& state : kWindowStates) {
        if (state.status != _statusQuest) continue;
        SetModuleShown(buttomQuestAccept, state.accept);
        SetModuleShown(buttomQuestDone, state.handIn);
        if (journal) {
            // Opening an Unlock or Active quest clears the remembered one, so a QuestGive after
            // that finds no quest and just closes the modules.
            journal->InteractionQuest() = state.remember ? _data : nullptr;
            journal->InteractionQuestStatus() = _statusQuest;
        }
    }
}

// Rewards and the three widget lists share one index. Each list is checked against its own size,
// as they may differ in length, and rewards beyond a list's end are not shown there.
void ManagerCanvas::QuestInformationRefresh(QuestDataRef _data) {
    if (!_data) return;
    // All slots are hidden first; otherwise a quest with one reward, opened after one with three,
    // would leave slots 1 and 2 visible.
    for (const engine::Ref<engine::GameObject>& slot : quest_information_reward_objects) SetModuleShown(slot, false);
    for (std::size_t i = 0; i < _data->rewards.size(); ++i) {
        const Quest& reward = _data->rewards[i];
        // The index still advances, so a gap stays a gap: if reward 1 has no item, slot 1 remains
        // hidden and reward 2 goes to slot 2.
        if (!reward.item) continue;
        if (i < quest_information_reward_objects.size()) SetModuleShown(quest_information_reward_objects[i], true);
        if (i < quest_information_reward_icons.size())
            if (engine::Image* icon = quest_information_reward_icons[i].get()) icon->sprite = SpriteNamed(reward.item->prefabItemIcon2D);
        if (i < quest_information_reward_texts.size()) {
            // Appended rather than concatenated: g++ 12 at -O3 warns falsely on the temporary's copy.
            std::string count(UiTexts::kQuestRewardCount);
            count.append(NumberText::FormatInt(reward.count));
            SetText(quest_information_reward_texts[i], count);
        }
    }
    // Without a text in the player's language, the name and description widgets keep what they
    // held.
    if (const auto name = InPlayersLanguage(_data->nameEn, _data->nameRu)) SetText(questInformationWindowName, std::string(*name));
    if (const auto description = InPlayersLanguage(_data->descriptionEn, _data->descriptionRu))
        SetText(questInformationWindowDescription, std::string(*description));
    if (QuestJournal* journal = QuestJournal::instance.get()) journal->SelectedQuest() = _data;
    PlayInterfaceSound(&ManagerSound::interactiveNpcAudioClip);
}

// Takes the quest last shown by QuestInformationRefresh. Whether or not it is added, the quest
// module and the other modules are closed afterwards.
void ManagerCanvas::QuestTake() {
    QuestJournal* journal = QuestJournal::instance.get();
    CustomComponents::Character* character = PlayedCharacter();
    const QuestDataRef quest = journal ? journal->SelectedQuest() : nullptr;
    if (quest && character) {
        const std::string id = NumberText::FormatInt(quest->id);
        // Checks both lists, so a repeated press adds no duplicate and a completed quest cannot be
        // started again.
        if (!Holds(character->completedQuests, id) && !Holds(character->activeQuests, id)) {
            character->activeQuests.push_back(id);
            PlayInterfaceSound(&ManagerSound::questTakeAudioClip);
        }
    }
    ShowQuestModule(false);
    CloseAllModule();
}

// Hands in the quest remembered by ShowQuestInformation. All conditions are tested before
// resources, lists or rewards are touched, so a refused hand-in changes none of them.
void ManagerCanvas::QuestGive() {
    QuestJournal* journal = QuestJournal::instance.get();
    CustomComponents::Character* character = PlayedCharacter();
    LocalPlayerData* player = LocalPlayerData::instance.get();
    const QuestDataRef quest = journal ? journal->InteractionQuest() : nullptr;
    // Only an active quest is handed in, and only once: nothing is taken before that is known.
    const std::string id = quest ? NumberText::FormatInt(quest->id) : std::string();
    // Searches from the end and finds the latest matching id. Without a character it is an empty
    // iterator that must not be compared with a real one.
    auto active = character ? std::find(character->activeQuests.rbegin(), character->activeQuests.rend(), id)
                            : std::vector<std::string>::reverse_iterator();
    // The order matters: the character is tested before its list is used, and short-circuiting
    // keeps the empty iterator from being compared.
    if (!quest || !character || !player || !player->inventoryResource || active == character->activeQuests.rend()) {
        CloseAllModule();
        return;
    }

    Item* met = nullptr;
    int needed = 0;
    for (const Quest& objective : quest->objectives) {
        if (!objective.item) continue;
        // The stack and the count are taken from the same objective, so the amount deducted below
        // is the one the stack was tested for.
        if ((met = StackWithAtLeast(*player->inventoryResource, objective.item, objective.count))) {
            needed = objective.count;
            break;
        }
    }
    if (met) {
        // Cannot go below zero, because the stack was chosen for holding at least this many: 8
        // less 5 leaves 3. The raw pointer is not used again once rewards are being added, so
        // AddNewLoot is free to change the inventory.
        met->count -= needed;
        character->completedQuests.push_back(id);
        // A reverse iterator's base() lies one element further on, hence the step first. With ids
        // 4, 7, 9 and active at 7, active.base() is at 9 while next(active).base() is at 7, the
        // one to erase. The push above went to another vector and left this iterator valid.
        character->activeQuests.erase(std::next(active).base());
        for (const Quest& reward : quest->rewards) {
            if (!reward.item) continue;
            Item loot(reward.item, reward.count);
            player->AddNewLoot(loot, false);
        }
        player->questsCanBeCompleted.clear();
        PlayInterfaceSound(&ManagerSound::questGiveAudioClip);
        ShowQuestModule(false);
        // The id is compared as text. The tutorial flag is set and saved before Tutorial1Update is
        // called.
        if (id == UiTexts::kTutorialQuest) {
            engine::Prefs::SetInt(std::string(GameStateTexts::kTutorial1), 0);
            engine::Prefs::Save();
            CloseAllModule();
            if (MenuState* data = MenuState::instance.get()) data->Tutorial1Update();
        }
    }
    CloseAllModule();
}

void ManagerCanvas::ClearQuestRows() {
    engine::GameObject* parent = questButtonParent.get();
    if (!parent) return;
    // Runs from the last child to the first, so the remaining indices stay right even if
    // destroying a row takes it out of its parent at once.
    for (int i = parent->transform()->childCount() - 1; i >= 0; --i)
        if (engine::Transform* row = parent->transform()->GetChild(i)) engine::Destroy(row->gameObject());
}

void ManagerCanvas::AddQuestRow(const QuestDataRef& quest, QuestStatus status) {
    engine::GameObject* parent = questButtonParent.get();
    engine::GameObject* row = parent ? engine::Instantiate(questButtonPrefab, parent->transform()) : nullptr;
    QuestInformation* info = row ? row->GetComponent<QuestInformation>() : nullptr;
    if (!info || !quest) return;
    info->questData = quest;
    info->questStatus = status;
    if (const auto name = InPlayersLanguage(quest->nameEn, quest->nameRu)) SetText(info->questName, std::string(*name));
    const QuestJournal* journal = QuestJournal::instance.get();
    engine::Image* image = info->questStatusImage.get();
    for (const RowLook& look : kRowLooks) {
        if (look.status != status || !image) continue;
        // The table holds a pointer to member, so the sprite comes from this canvas at the time of
        // the call.
        image->sprite = this->*look.sprite;
        // Without a journal the row gets its sprite but keeps the prefab's colour.
        if (journal) image->color = look.orange ? journal->QuestColorOrange() : journal->QuestColorSilver();
    }
}
