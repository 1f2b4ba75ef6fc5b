/*
 * Carries out the talk with the NPC held as `interactiveTarget`. A quest giver's rows are rebuilt
 * from its offer and the character's progress, vendors and barmen share one opening path, and a
 * craft master shows recipes or hands over a finished order. The handover makes its checks before
 * it changes anything, so a refused one leaves the order with the master.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/QuestData.h"
#include "world/interaction/CraftOrderDesk.h"
#include "world/interaction/InteractionScreens.h"
#include "world/interaction/InteractionTexts.h"
#include "world/interaction/InteractiveBar.h"
#include "world/interaction/LootDetector.h"
#include "world/interaction/NpcRows.h"
#include "world/interaction/NpcScreens.h"
#include "world/interaction/QuestOffer.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/PlayerSession.h"

namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// How the giver's list shows a quest it offers now: ready to hand in first, then completed (no row),
// taken, and otherwise to take.
std::optional<QuestStatus> RowStatus(const std::string& id, const std::vector<std::string>& canBeCompleted,
                                     const CustomComponents::Character* character) {
    // The order of the tests decides overlaps: a quest that is both active and ready to hand in
    // shows as Done, not Active. Without a character, only Done and Unlock can result.
    if (Holds(canBeCompleted, id)) return QuestStatus::Done;
    if (character && Holds(character->completedQuests, id)) return std::nullopt;
    if (character && Holds(character->activeQuests, id)) return QuestStatus::Active;
    return QuestStatus::Unlock;
}

// The raw pointer does not keep the character alive, so use it within the current call and do not
// store it.
const CustomComponents::Character* PlayedCharacter() {
    PlayerSession* session = PlayerSession::instance.get();
    return session ? session->SelectedCharacter().get() : nullptr;
}

// Takes a pointer to the clip member rather than a clip, so the clip is read only after the sound
// manager is known to exist.
void PlayInterfaceSound(const ManagerSound::Clip ManagerSound::*clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->*clip, SoundChannel::kInterface);
}

// A vendor's or barman's window with the NPC's list, announced to the analytics.
void OpenGoods(engine::GameObject& target, void (NpcScreens::*show)(bool)) {
    // The steps are independent: rows are loaded even without screens, and the event is sent even
    // for an NPC without rows.
    if (NpcScreens* screens = NpcScreens::instance.get()) (screens->*show)(true);
    if (NpcRows* rows = target.GetComponent<NpcRows>()) rows->LoadRows();
    engine::Analytics::CustomEvent(std::string(InteractionTexts::kShowModuleEvent) + target.name);
}

}  // namespace

void LootDetector::InteractionQuestNPC() {
    engine::GameObject* target = interactiveTarget.get();
    NpcScreens* screens = NpcScreens::instance.get();
    if (!target || !screens) return;
    // Clearing comes before the check for an offer, so a target without one shows an empty list,
    // not the rows of the previous giver.
    screens->ClearQuestRows();
    screens->ShowQuestModule(true);
    const QuestOffer* giver = target->GetComponent<QuestOffer>();
    if (!giver) return;

    const LocalPlayerData* player = LocalPlayerData::instance.get();
    // Static, so the reference below stays valid when there is no player data and the empty list
    // takes its place.
    static const std::vector<std::string> kNone;
    const std::vector<std::string>& canBeCompleted = player ? player->questsCanBeCompleted : kNone;
    const CustomComponents::Character* character = PlayedCharacter();
    for (const QuestDataRef& quest : giver->QuestList()) {
        if (!quest) continue;
        const std::string id = NumberText::FormatInt(quest->id);
        // A quest needs both lists: QuestList supplies the data and ShowQuestList decides whether
        // it is shown. The number is turned into text first because the id lists hold strings.
        if (!Holds(giver->ShowQuestList(), id)) continue;
        if (const auto status = RowStatus(id, canBeCompleted, character)) screens->AddQuestRow(quest, *status);
    }
}

void LootDetector::InteractionBarmanNPC() {
    if (engine::GameObject* target = interactiveTarget.get()) OpenGoods(*target, &NpcScreens::ShowBarmanModule);
}

void LootDetector::InteractionVendorNPC() {
    if (engine::GameObject* target = interactiveTarget.get()) OpenGoods(*target, &NpcScreens::ShowVendorModule);
}

void LootDetector::InteractionCraftNPC() {
    engine::GameObject* target = interactiveTarget.get();
    CraftOrderDesk* master = target ? target->GetComponent<CraftOrderDesk>() : nullptr;
    // While an order is made the master offers nothing: its window would take a second order.
    if (!master || master->LockNPC()) return;
    NpcScreens* screens = NpcScreens::instance.get();

    // This own shared pointer keeps the item alive to the end of the method, after the master has
    // let go of it below.
    std::shared_ptr<Item> order = master->Order();
    // A done mark without an item also leads to the recipe window, so everything past this block
    // can rely on a finished order that exists.
    if (!master->OrderDone() || !order) {
        if (screens) screens->ShowCraftModule(true);
        master->LoadRecipeList();
        PlayInterfaceSound(&ManagerSound::interactiveNpcAudioClip);
        return;
    }

    LocalPlayerData* player = LocalPlayerData::instance.get();
    if (!player) return;
    // Without room the order stays at the master, so the player can make room and come back.
    if (!player->CanAdd(*order)) {
        if (InteractionScreens* windows = InteractionScreens::instance.get()) windows->ShowNoRoom();
        return;
    }

    PlayerSession* session = PlayerSession::instance.get();
    if (CustomComponents::Character* character = session ? session->SelectedCharacter().get() : nullptr) {
        for (const std::shared_ptr<CustomComponents::Worker>& worker : character->workers) {
            // The worker is matched by being this very scene object, not by name. The first match
            // is freed and the search ends; finding none does not stop the handover.
            if (!worker || worker->worker != target) continue;
            worker->status = std::string(InteractionTexts::kWorkerFree);
            worker->item.reset();
            worker->timerStart = "";
            worker->timerAdd = "";
            break;
        }
    }

    // The room was checked above, and the item goes to the player before the master's copy is
    // dropped.
    player->AddNewLoot(*order, true);
    const std::string name = order->config ? order->config->nameEn : std::string();
    engine::Analytics::CustomEvent(std::string(InteractionTexts::kCraftOrderEvent) + name);

    // The order and its done mark are cleared together, so the next talk opens the recipes and the
    // same item cannot be handed out twice.
    master->Order().reset();
    master->ClearOrderDone();
    if (InteractiveBar* bar = master->Bar()) {
        // Without a target the craft bar falls idle: it hides itself and stops following the
        // master. The done image needs its own call, since the bar otherwise hides it only when it
        // is shown for a new countdown.
        bar->interactiveTarget = nullptr;
        if (engine::Image* done = bar->craftDoneImage.get()) done->gameObject()->SetActive(false);
    }
    // The list is tested first because taking the front of an empty vector is undefined behaviour.
    if (ManagerSound* sound = ManagerSound::instance.get(); sound && !sound->specialAnnounceAudioList.empty())
        sound->PlayEffect(sound->specialAnnounceAudioList.front(), SoundChannel::kInterface);
}
