/*
 * Drives the game's once-a-second work. GameTick gathers frame time and, when more than a second
 * has passed, calls RunTickSteps, which runs the steps in a fixed order on the selected character,
 * the live player and the world objects. Saving comes first and the spawn points are written later
 * in the same run, which also flushes the preferences set at the start. Steps check for the
 * objects they need themselves, so a missing player or character skips that step and not the rest.
 */
#include <algorithm>
#include <optional>
#include <string_view>

#include "economy/npc/QuestManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "state/ItemData.h"
#include "gamestate/ManagerData.h"
#include "world/WorldTexts.h"
#include "world/map/SpawnPoint.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

constexpr float kTickSeconds = 1.0f;
// Equals the number of play-time thresholds that MicroRewards works through.
constexpr int kPlayTimeRewardsPerDay = 4;
constexpr float kRockShowDistance = 30;
constexpr float kWornRatio = 0.4f;
constexpr engine::Color kBrokenColour{1, 0, 0, 1};
constexpr engine::Color kWornColour{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

// The indicator of an equipment slot; the helmet and the other slots have none.
std::optional<std::string_view> IndicatorName(ItemTagEquip slot) {
    const auto& names = GameStateTexts::kDurabilityIndicators;
    switch (slot) {
        case ItemTagEquip::EqWeapon: return names[0];
        case ItemTagEquip::EqArmor: return names[1];
        case ItemTagEquip::EqGloves: return names[2];
        case ItemTagEquip::EqPants: return names[3];
        case ItemTagEquip::EqBoots: return names[4];
        case ItemTagEquip::EqShield: return names[5];
        default: return std::nullopt;
    }
}

}  // namespace

// Runs the steps at most once per call. With frames of 0.4 seconds the sum reaches 0.4, 0.8 and
// 1.2; the third call runs them and starts again from 0, so a tick here lasts 1.2 seconds.
void ManagerData::GameTick() {
    questManagerUpdate += engine::Time::deltaTime();
    if (questManagerUpdate <= kTickSeconds) return;
    questManagerUpdate = 0;  // what went past the second is dropped
    RunTickSteps();
}

void ManagerData::RunTickSteps() {
    // Runs before MicroRewards, so the play time stored in this tick does not yet include the
    // second added below.
    SaveProgress();
    UpdateBuffs();
    // The index and size are read afresh on each pass, so the loop stays valid if an update adds
    // to the list.
    for (size_t i = 0; i < allQuestManagers.size(); ++i)
        if (QuestManager* giver = allQuestManagers[i].get()) giver->UpdateManagers();
    ApplyRegeneration();
    RefreshMyInventory();
    ApplyMoveMultiplier();
    // Once the fourth reward is taken, the day's play time stops counting as well, since only
    // MicroRewards advances it here.
    if (currentDayRewardTake < kPlayTimeRewardsPerDay) MicroRewards();
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) live->RefreshMyCharacteristics();
    CheckRepairPriceAllEquip();
    CheckRepairPriceAllInventory();
    UpdateAnimals();
    if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) player->RefreshSkins();
    ShowMailButton();
    SaveAllSpawnPoints();
    DriveSpawnPoints();
    ShowNearbyRocks();
    ColourDurabilityIndicators();
}

void ManagerData::ApplyRegeneration() {
    if (!selectedCharacter) return;
    selectedCharacter->SetHp(selectedCharacter->GetRegeneration());
    selectedCharacter->SetEnergy(selectedCharacter->GetRegenerationEnergy());
}

void ManagerData::ApplyMoveMultiplier() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player || !selectedCharacter) return;
    // Copied on each tick, so a multiplier set directly on the player lasts only until the next
    // one; the animator gets the same value.
    player->moveMultiplier = selectedCharacter->moveMultiplier;
    if (engine::Animator* animator = player->animator.get())
        animator->SetFloat(WorldTexts::kMoveMultiplier, player->moveMultiplier);
}

void ManagerData::ShowMailButton() {
    if (!selectedCharacter) return;
    // A missing mailbox counts as empty, which hides the button.
    const size_t mail = selectedCharacter->inventoryMail ? selectedCharacter->inventoryMail->size() : 0;
    if (engine::GameObject* button = button_mail.get()) button->SetActive(mail > 0);
    // Only closing the mail window hides the mark.
    engine::GameObject* mark = indicator_mail.get();
    // The count is raised to at least 0 before the cast: a negative one would become a huge
    // unsigned number and the mark could not appear.
    if (mark && !mark->activeSelf() && mail > static_cast<size_t>(std::max(last_open_mail_count, 0)))
        mark->SetActive(true);
}

void ManagerData::DriveSpawnPoints() {
    for (size_t i = 0; i < allUnits.size(); ++i) {
        SpawnPoint* point = allUnits[i].get();
        if (!point) continue;
        // The status is refreshed before SpawnUpdate, so that the update works from the present
        // state of the unit.
        point->RefreshUnitStatus();
        point->SpawnUpdate();
    }
}

void ManagerData::ShowNearbyRocks() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    engine::GameObject* model = player ? player->skin.get() : nullptr;
    if (!model) return;
    const engine::Vector3 from = model->transform()->position();
    // Rocks are reached through stored handles, so a hidden one can be shown again when the player
    // comes closer than 30. At exactly 30 it is hidden.
    for (const auto& handle : allRocks)
        if (engine::GameObject* rock = handle.get())
            rock->SetActive(engine::Vector3::Distance(from, rock->transform()->position()) < kRockShowDistance);
}

void ManagerData::ColourDurabilityIndicators() {
    // All indicators are hidden first and the loop below shows only those still needed, so a
    // repaired or removed item loses its mark.
    for (const auto& handle : indicators_durabilities)
        if (engine::Image* image = handle.get()) image->gameObject()->SetActive(false);
    if (!selectedCharacter || !selectedCharacter->inventoryEquip) return;

    auto find = [this](std::string_view name) -> engine::Image* {
        for (const auto& handle : indicators_durabilities)
            if (engine::Image* image = handle.get(); image && image->gameObject()->name == name) return image;
        return nullptr;
    };
    for (const auto& item : *selectedCharacter->inventoryEquip) {
        if (!item || !item->config) continue;
        const std::optional<std::string_view> name = IndicatorName(item->config->typeSlot);
        // Indicators are found by the name of their object, so renaming one in the scene leaves
        // its slot without a mark.
        engine::Image* indicator = name ? find(*name) : nullptr;
        if (!indicator) continue;
        const int max = item->config->durability;
        // Tested before the ratio, so a broken item is marked even when its definition has no
        // positive maximum. With a maximum of 100, 39 is shown as worn and 40 is not.
        if (item->durability == 0) {
            indicator->color = kBrokenColour;
            indicator->gameObject()->SetActive(true);
        } else if (max > 0 && static_cast<float>(item->durability) / static_cast<float>(max) < kWornRatio) {
            // A definition without a positive maximum has no ratio to show.
            indicator->color = kWornColour;
            indicator->gameObject()->SetActive(true);
        }
    }
}
