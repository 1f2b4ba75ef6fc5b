/*
 * Takes the selected character from the menus into the world. StartLoadGame first makes sure there
 * is a character to play, then removes the menus, copies the saved position, coins, quick slots
 * and buffs into the live objects, and only after that switches the game state and announces the
 * join. LoadingWorld goes on as a coroutine; its bar counts fixed updates and does not measure
 * real loading. The singletons and widgets are reached through handles that may be empty, and a
 * step whose object is missing is skipped.
 */
#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/time/WaitForFixedUpdate.h"
#include "net/ClientMessages.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/BuffData.h"
#include "state/BuffLabel.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/UiTexts.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using CustomComponents::Buff;
using CustomComponents::Character;

constexpr float kCameraHeight = 3;
constexpr float kLoadStep = 0.015f;
constexpr float kLoadDone = 0.95f;
// Streaming intervals in seconds: five passes a second behind the loading screen, then one every
// seven seconds in the world.
constexpr float kStreamingWhileLoading = 0.2f;
constexpr float kStreamingInWorld = 7;

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// A character with an empty name counts as none, just like a null pointer.
bool HasName(const std::shared_ptr<Character>& character) { return character && !character->name.empty(); }

// The proxy goes to the saved position through its agent when it has one; the model stands there too.
void PlacePlayer(LocalPlayerMovement& player, engine::Vector3 position) {
    if (engine::GameObject* ghost = player.ghost.get()) {
        auto* agent = ghost->GetComponent<engine::NavMeshAgent>();
        // When Warp returns false the transform is moved directly, as for a proxy without an
        // agent.
        if (!agent || !agent->Warp(position)) ghost->transform()->SetPosition(position);
    }
    if (engine::GameObject* model = player.skin.get()) model->transform()->SetPosition(position);
}

// Each consumable stack takes the first quick slot without an item; those left over get none.
void FillQuickSlots(LocalPlayerData& live, const Character& character) {
    for (const auto& stack : *character.inventoryConsumable) {
        if (!stack) continue;
        // Searching from the front for every stack is enough: a slot that has received an item no
        // longer matches, and slots filled before the call keep theirs.
        auto free = std::find_if(live.inventorySupport.begin(), live.inventorySupport.end(),
                                 [](const std::shared_ptr<InventorySupport>& slot) { return slot && !slot->item; });
        if (free == live.inventorySupport.end()) break;
        (*free)->item = stack->config;
        (*free)->count = stack->count;
    }
}

void ShowSavedBuffIcon(ManagerCanvas& canvas, Buff& buff) {
    // The definition's values must be copied before the label is built, because the label reads
    // the count. A buff without a definition is shown with the values it already has.
    if (const BuffData* definition = buff.data.get()) {
        buff.count = definition->count;
        buff.id = definition->id;
        buff.icon = definition->icon;
    }
    canvas.ShowBuffIcon(buff, BuffIconLabel(buff.duratation, buff.count));
}

// The first tutorial's quest, with its item, for a character that has neither started nor done it.
void GiveTutorialQuest(Character& character) {
    const std::string quest(UiTexts::kTutorialQuest);
    auto holds = [&quest](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), quest) != ids.end();
    };
    // Looking in both lists keeps a repeated world entry from adding the quest twice or reopening
    // a finished one.
    if (holds(character.completedQuests) || holds(character.activeQuests)) return;
    character.activeQuests.push_back(quest);
    // The quest is already active at this point and stays so when the item is refused; the failure
    // is only logged.
    if (const FormatStatus added = character.AddItemInventoryResource(UiTexts::kTutorialItem, "1", "1"); !added)
        engine::Log::Warn("tutorial item not given: {}", added.field());
}

}  // namespace

void ManagerCanvas::StartLoadGame() {
    MenuState* data = MenuState::instance.get();
    // Without a character to play the menus must stay: they are tested before anything is torn down.
    if (!data || !HasName(data->SelectedCharacter())) {
        if (ManagerSound* sound = ManagerSound::instance.get())
            sound->PlayEffect(sound->buttonSound, SoundChannel::kInterface);
        engine::Log::Debug("start pressed without a selected character: staying in the menus");
        return;
    }
    // SelectedCharacter returns a reference to the shared pointer, so this copy keeps the same
    // character alive through the whole entry even if the selection changes.
    const std::shared_ptr<Character> selected = data->SelectedCharacter();

    if (engine::GameObject* scenery = menuObjects.get()) {
        scenery->SetActive(false);
        engine::Destroy(scenery);
    }
    if (ManagerSettings* settings = ManagerSettings::instance.get()) settings->LoadSettings();
    if (ManagerSound* sound = ManagerSound::instance.get())
        sound->PlayEffect(sound->buttonSound, SoundChannel::kInterface);
    DisableAllModules();

    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (player) {
        player->character = selected;
        PlacePlayer(*player, selected->currentPosition);
        if (engine::GameObject* camera = cameraGame.get()) {
            engine::GameObject* ghost = player->ghost.get();
            // Read after PlacePlayer, so the camera goes above the spot where the proxy really
            // ended up; a proxy at height 10 puts it at 13. Without a proxy the saved position
            // serves.
            const engine::Vector3 at = ghost ? ghost->transform()->position() : selected->currentPosition;
            camera->transform()->SetPosition({at.x, at.y + kCameraHeight, at.z});
        }
    }

    // The entries must stand in the order bronze, silver, gold, rubies; a shorter wallet is left
    // untouched. Only the counts are set here, and LoadMyCoins writes them to the labels.
    if (Coins.size() >= 4) {
        Coins[0].Count = selected->coinBronze;
        Coins[1].Count = selected->coinSilver;
        Coins[2].Count = selected->coinGold;
        Coins[3].Count = selected->coinRubies;
    }
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) FillQuickSlots(*live, *selected);
    for (const auto& buff : selected->activeBuffs)
        if (buff && !buff->gObject) ShowSavedBuffIcon(*this, *buff);

    // The game tick runs from here on, so the position, wallet, quick slots and buffs are put in
    // place first.
    data->EnterWorldState();
    if (player) SetShown(player->petButterfly, true);
    GiveTutorialQuest(*selected);

    // Announced whether or not the connection is up.
    if (data->Account()) {
        const auto& characters = *data->Account()->GetAllCharacters();
        // The active button may be negative, past the end or on an empty slot; the look then comes
        // from the selected character. With two characters, button 2 fails the size test and falls
        // back this way.
        const bool inSlot = menuActiveButton >= 0 && static_cast<size_t>(menuActiveButton) < characters.size() &&
                            characters[menuActiveButton];
        const Character& look = inSlot ? *characters[menuActiveButton] : *selected;
        if (NetworkCommunication* connection = NetworkCommunication::instance.get())
            connection->Emit(ProtocolTexts::kJoinCluster,
                             ClientMessages::JoinClusterEntry(*data->Account(), *selected, look));
    }

    if (player) AddChatBubble(*selected, player->skin);
    LoadDailyRewards();
    SetShown(cameraGame, true);
    if (engine::GameObject* layer = data->ImmortalLayer()) layer->SetActive(true);
    ChangeCanvas();
    if (player)
        if (FleshDrop* look = player->flesh.get()) look->LocalRefreshSet();
    // The rest of this method does not wait for the loading bar to fill.
    StartRoutine(LoadingWorld());

    // A connection object alone is not enough: while its serverUptime is unset the entry is
    // reported as offline.
    const NetworkCommunication* connection = NetworkCommunication::instance.get();
    engine::Analytics::CustomEvent(connection && connection->serverUptime ? UiTexts::kLoadGameOnline
                                                                          : UiTexts::kLoadGameOffline);
}

engine::Routine ManagerCanvas::LoadingWorld() {
    if (MenuState* data = MenuState::instance.get()) data->StreamingInterval() = kStreamingWhileLoading;
    SetShown(moduleLoadWorld, true);
    float progress = 0;
    if (engine::Slider* bar = sliderLoadWorld.get()) bar->SetValue(progress);
    while (true) {
        co_await engine::WaitForFixedUpdate();
        progress += kLoadStep;
        // The slider is fetched anew after each wait, so no raw pointer is kept across a
        // suspension.
        if (engine::Slider* bar = sliderLoadWorld.get()) bar->SetValue(progress);
        // Ends on the 64th fixed update: 63 steps give 0.945, which is still too low, and 64 give
        // 0.96.
        if (progress > kLoadDone) break;
    }
    SetShown(moduleLoadWorld, false);
    if (engine::Slider* bar = sliderLoadWorld.get()) bar->SetValue(0);
    // Only this last step slows the streaming down again; a routine stopped earlier would leave
    // the short interval in force.
    if (MenuState* data = MenuState::instance.get()) data->StreamingInterval() = kStreamingInWorld;
}
