/*
 * Keeps the in-game screen in step with combat and with the target in reach. Update picks the HUD
 * or the account screen, and UpdateHud derives the visible buttons from the two BattleManager
 * flags, combat and preCombat. ActivePreCombat switches the combat buttons by hand between those
 * states, and CheckInterfaceDetector labels the loot button after the target's tag. The remaining
 * methods open and close windows, some with a sound or a tutorial step.
 */
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Prefs.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/GameStateTexts.h"
#include "ui/ButtonLabel.h"
#include "ui/HudTexts.h"
#include "ui/ManagerCanvas.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/PlayersLanguage.h"
#include "ui/TutorialStep.h"
#include "world/WorldTexts.h"
#include "world/combat/BattleManager.h"
#include "world/interaction/CraftOrderState.h"
#include "world/interaction/LootDetector.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using T = HudTexts;
using W = WorldTexts;

// Leaves a module that is already shown untouched, which suits callers that run repeatedly.
void ShowIfHidden(const engine::Ref<engine::GameObject>& module) {
    if (!ModuleShown(module)) SetModuleShown(module, true);
}

void SetLabel(const engine::Ref<engine::GameObject>& button, std::string_view text) {
    if (engine::Text* label = ButtonLabel(button.get())) label->text = std::string(text);
}

// The combat-stance button's label in English or Russian; other languages leave it.
void SetStanceLabel(const engine::Ref<engine::GameObject>& button, std::string_view en, std::string_view ru) {
    if (const auto chosen = InPlayersLanguage(en, ru)) SetLabel(button, *chosen);
}

// Takes a pointer to the clip member, so callers can name a clip without first checking for the
// sound manager; without a manager nothing plays.
void PlayInterfaceSound(const ManagerSound::Clip ManagerSound::*clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->*clip, SoundChannel::kInterface);
}

// The interaction label for a target's tag; none where the label stays as it is.
std::optional<std::string_view> InteractionLabel(const engine::GameObject& target) {
    const std::string& tag = target.tag;
    if (tag == W::kTagLoot) return T::kInteractTake;
    if (tag == W::kTagResource) return T::kInteractGather;
    if (tag == W::kTagChest) return T::kInteractOpen;
    if (tag == W::kTagQuestNpc || tag == W::kTagBarmanNpc || tag == W::kTagAuctionNpc) return T::kInteractTalk;
    if (tag == W::kTagVendorNpc) return T::kInteractTrade;
    if (tag == W::kTagCraftNpc) {
        // A master without order state has nothing running and nothing waiting.
        const CraftOrderState* master = target.GetComponent<CraftOrderState>();
        // While the master is locked no label is offered, and CheckInterfaceDetector then neither
        // shows nor relabels the button.
        if (master && master->LockNPC()) return std::nullopt;
        return master && master->OrderDone() ? T::kInteractCollectOrder : T::kInteractTalk;
    }
    return std::nullopt;
}

}  // namespace

void ManagerCanvas::Update() {
    const MenuState* data = MenuState::instance.get();
    if (!data) return;
    if (data->IsGame())
        UpdateHud();
    else
        UpdateAccountScreen();
}

void ManagerCanvas::UpdateHud() {
    FollowChatKey();
    BattleManager* battle = BattleManager::instance.get();
    const bool combat = battle && battle->combat;
    if (combat) {
        CanvasOnCombat();
        // Combat ends the stance before it. If both flags were set, preCombat is now false, so the
        // block further down hides buttonInteract in the same pass.
        battle->preCombat = false;
    } else if (!battle || !battle->preCombat) {
        CanvasOffCombat();
    }

    if (battle && battle->preCombat) {
        ShowIfHidden(buttonInteract);
        // The combat buttons' visibility serves as the stance itself: shown, the label offers to
        // leave it and the loot button goes away; hidden, the label offers to enter it.
        if (ModuleShown(ButtomsCombatTrue)) {
            SetStanceLabel(buttonInteract, T::kStanceOutEn, T::kStanceOutRu);
            SetModuleShown(buttonInteractLoot, false);
        } else {
            SetStanceLabel(buttonInteract, T::kStanceInEn, T::kStanceInRu);
        }
    } else if (ModuleShown(buttonInteract)) {
        SetModuleShown(buttonInteract, false);
    }
}

void ManagerCanvas::CanvasOnCombat() {
    SetModuleShown(ButtomsCombatTrue, true);
    SetModuleShown(moduleTakeLoot, false);
    SetModuleShown(ButtomsCombatFalse, false);
}

void ManagerCanvas::CanvasOffCombat() {
    SetModuleShown(ButtomsCombatTrue, false);
    SetModuleShown(ButtomsCombatFalse, true);
}

// Each call flips the stance, and the player's atarget follows the combat buttons. The buttons
// switch even when there is no local player.
void ManagerCanvas::ActivePreCombat() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!ModuleShown(ButtomsCombatTrue)) {
        SetModuleShown(ButtomsCombatTrue, true);
        SetModuleShown(moduleTakeLoot, false);
        if (player) player->atarget = true;
    } else {
        SetModuleShown(ButtomsCombatTrue, false);
        if (player) player->atarget = false;
    }
}

void ManagerCanvas::CheckInterfaceDetector() {
    const BattleManager* battle = BattleManager::instance.get();
    if (battle && battle->combat) return;
    const LootDetector* detector = LootDetector::instance.get();
    const engine::GameObject* target = detector ? detector->interactiveTarget.get() : nullptr;
    // Without a target the method returns without hiding the loot button or clearing its label.
    if (!target) return;
    if (const auto label = InteractionLabel(*target)) {
        ShowIfHidden(buttonInteractLoot);
        SetLabel(buttonInteractLoot, *label);
    }
}

void ManagerCanvas::ShowQuestModule(bool _status) {
    SetModuleShown(moduleQuest, _status);
    // Closing the quest window also closes the details opened from it; opening it leaves them as
    // they are.
    if (!_status) SetModuleShown(questInformation, false);
}

void ManagerCanvas::ShowBarmanModule(bool _status) {
    SetModuleShown(moduleBarman, _status);
    // The sound belongs to opening only, so closing the window is silent.
    if (_status) PlayInterfaceSound(&ManagerSound::openBarman);
}

void ManagerCanvas::ShowVendorModule(bool _status) {
    SetModuleShown(moduleVendor, _status);
    if (_status) PlayInterfaceSound(&ManagerSound::openVendor);
}

void ManagerCanvas::ShowCraftModule(bool _status) {
    SetModuleShown(moduleCraft, _status);
    if (_status) PlayInterfaceSound(&ManagerSound::openCraft);
}

void ManagerCanvas::ShowAuctionModule(bool _status) { SetModuleShown(moduleAuction, _status); }

// Undoes ShowInventoryModule, which hides the controller and status modules: both come back, and
// the inventory with its item panels closes along with the loot, quest, vendor, vault and
// resurrection modules.
void ManagerCanvas::ShowGameModule() {
    SetModuleShown(moduleInventory, false);
    SetModuleShown(ItemInformation, false);
    SetModuleShown(ItemInformationSale, false);
    SetModuleShown(moduleController, true);
    SetModuleShown(moduleStatus, true);
    SetModuleShown(moduleRessurection, false);
    SetModuleShown(moduleTakeLoot, false);
    SetModuleShown(moduleQuest, false);
    SetModuleShown(moduleVendor, false);
    SetModuleShown(moduleInventoryVault, false);
    AdvanceTutorialAt(T::kTutorialStepGameModule);
}

void ManagerCanvas::ShowModuleMenu() { SetModuleShown(canvasMenu, true); }

void ManagerCanvas::ShowModuleFastPanel() {
    // The panel's present visibility decides the new one, so the same call opens and closes it.
    // The tutorial step is reported either way.
    SetModuleShown(moduleFastPanel, !ModuleShown(moduleFastPanel));
    AdvanceTutorialAt(T::kTutorialStepFastPanel);
}
