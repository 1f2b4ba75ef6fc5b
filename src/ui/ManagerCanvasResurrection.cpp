/*
 * Covers the player's death and return. ShowModuleRessurection ends combat, hides the play modules
 * and stores the nearest return point in MenuState; ReturnToPoint later reads that choice,
 * restores the character and moves the player there. The free return then wears equipment, while
 * the ruby return must be paid for first. A stuck character is handled by dealing damage to the
 * player.
 */
#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/services/Log.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/Enumerations.h"
#include "ui/HudTexts.h"
#include "ui/ManagerCanvas.h"
#include "ui/Wallet.h"
#include "ui/MenuState.h"
#include "ui/ModuleVisibility.h"
#include "ui/UiTexts.h"
#include "ui/VideoAds.h"
#include "world/combat/BattleManager.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using T = HudTexts;


void PlayInterfaceSound(const ManagerSound::Clip ManagerSound::*clip) {
    if (ManagerSound* sound = ManagerSound::instance.get()) sound->PlayEffect(sound->*clip, SoundChannel::kInterface);
}

// Where the player returns: the chosen point, else the start of the world (no point was ever chosen,
// as none is configured or every one lies too far); none when neither exists.
std::optional<engine::Vector3> ReturnPosition(MenuState& data) {
    // The point's object may be gone although the choice is still stored, so both are checked
    // before falling back to the start.
    const auto& chosen = data.SelectPoint();
    if (chosen)
        if (engine::GameObject* point = chosen->point.get()) return point->transform()->position();
    engine::Log::Warn("resurrection: no point was chosen; the player returns to the start");
    if (engine::GameObject* start = data.StartPoint()) return start->transform()->position();
    return std::nullopt;
}

void FillHealthAndEnergy(CustomComponents::Character& character) {
    character.SetHp(character.maxHp);
    character.SetEnergy(character.maxEnergy);
}

}  // namespace

// The panels are switched and combat is ended before the search for a point, so this happens even
// when the menu state or the player's skin is missing.
void ManagerCanvas::ShowModuleRessurection() {
    SetModuleShown(moduleRessurection, true);
    SetModuleShown(moduleController, false);
    SetModuleShown(moduleStatus, false);
    SetModuleShown(moduleTakeLoot, false);
    SetModuleShown(moduleQuest, false);
    SetModuleShown(moduleVendor, false);
    SetModuleShown(moduleInventory, false);
    SetModuleShown(ButtomsCombatTrue, false);
    SetModuleShown(ButtomsCombatFalse, true);

    if (BattleManager* battle = BattleManager::instance.get()) {
        battle->combat = false;
        battle->preCombat = false;
    }
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (player) {
        // The flag and the object are cleared together, so that no target is left behind from the
        // fight.
        player->atarget = false;
        player->atargetObj = nullptr;
    }
    PlayInterfaceSound(&ManagerSound::moduleDeathSound);

    MenuState* data = MenuState::instance.get();
    engine::GameObject* skin = player ? player->skin.get() : nullptr;
    if (!data || !skin) return;
    // Distances are measured from the visible skin, not from the ghost that ReturnToPoint moves.
    const engine::Vector3 fallen = skin->transform()->position();
    // Acts as the upper limit: points at this distance or beyond are not picked, and if none is
    // nearer the earlier choice stays.
    float best = T::kNoPointDistance;
    for (const auto& candidate : data->RessurectionPoints()) {
        engine::GameObject* point = candidate ? candidate->point.get() : nullptr;
        if (!point) continue;
        const float distance = engine::Vector3::Distance(point->transform()->position(), fallen);
        // Strictly less, so the first of equally near points wins: with distances 40, 15 and 15,
        // all under the limit, the second point is chosen.
        if (distance < best) {
            best = distance;
            data->SelectPoint() = candidate;
        }
    }
}

// Does the work common to the returns. Missing parts are skipped one by one: without a position,
// for instance, the character is still healed, unlocked and sent back to the game module.
void ManagerCanvas::ReturnToPoint(bool paid) {
    MenuState* data = MenuState::instance.get();
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    CustomComponents::Character* character = data ? data->SelectedCharacter().get() : nullptr;
    if (character) FillHealthAndEnergy(*character);

    if (player && data)
        if (const std::optional<engine::Vector3> position = ReturnPosition(*data))
            if (engine::GameObject* ghost = player->ghost.get()) {
                if (auto* agent = ghost->GetComponent<engine::NavMeshAgent>()) {
                    // The old path is dropped first, so that the agent does not walk on from the
                    // new place towards its former destination.
                    agent->ResetPath();
                    agent->Warp(*position);
                }
                // Needed for a ghost without an agent as well. The ghostSync field gets the same
                // position, so it does not keep the place of death.
                ghost->transform()->SetPosition(*position);
                player->ghostSync = *position;
                // Copies a local position, so the skin lands on the ghost only if both are placed
                // relative to the same parent space.
                if (engine::GameObject* skin = player->skin.get())
                    skin->transform()->SetLocalPosition(ghost->transform()->localPosition());
            }

    if (paid && character) FillHealthAndEnergy(*character);
    // Released only after the healing and the move, so the death lock holds while the player is
    // still being put back.
    if (player) player->lockDeath = false;
    ShowGameModule();
    PlayInterfaceSound(&ManagerSound::reviveSound);
}

// The wear comes after the return and is rolled separately for each item, so one death can wear
// several items or none.
void ManagerCanvas::RessurectionFree() {
    ReturnToPoint(false);
    const LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live) return;
    for (const auto& slot : live->inventoryEquipment) {
        // Items already at zero are passed over without a roll.
        if (!slot || slot->durability < 1) continue;
        // Durability stops at zero: if the loss were 5, an item at 3 would end at 0, not -2.
        if (engine::Random::Range(0, 100) < T::kWearChancePercent)
            slot->durability = std::max(0, slot->durability - T::kWearLoss);
    }
}

void ManagerCanvas::RessurectionPaid() { ReturnToPoint(true); }

// Payment comes first, and the player returns only if PayRubies succeeds. Otherwise the
// resurrection module stays as it is and a message is requested in the player's language.
void ManagerCanvas::RessurectionPaidRubies() {
    if (PayRubies(Coins, T::kRessurectionRubies)) {
        RessurectionPaid();
        return;
    }
    ServerErrorInLanguage(UiTexts::kBuyRubiesFailEn, UiTexts::kBuyRubiesFailRu);
}

// Only starts the video, tagged with the ressurection reward; this method does not itself return
// the player.
void ManagerCanvas::RessurectionPaidWatchAds() {
    if (VideoAds* ads = VideoAds::instance.get())
        ads->ShowVideoAd(ADS_REWARD_TYPE::ressurection);
    else
        engine::Log::Warn("resurrection video: no rewarded-video service");
}

void ManagerCanvas::ShowModuleStuckCharacter() { SetModuleShown(moduleStuckCharacter, true); }

// Goes through TakeDamage instead of opening the resurrection module directly. The panels below
// are closed even when there is no player to damage.
void ManagerCanvas::KillCharacter() {
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get())
        player->TakeDamage(T::kKillDamage, player->ghost.get());
    SetModuleShown(moduleStuckCharacter, false);
    // The settings panel belongs to ManagerSettings, so it is hidden only if that singleton
    // exists.
    if (ManagerSettings* settings = ManagerSettings::instance.get()) SetModuleShown(settings->moduleSettings, false);
    SetModuleShown(moduleTakeLoot, false);
}
