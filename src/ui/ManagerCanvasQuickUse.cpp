/*
 * Supplies quick use with the played character, live slots and chosen bolts, and gives feedback
 * through buff icons and sounds. The data accessors return borrowed pointers, null while their
 * singleton is absent.
 */
#include <memory>
#include <string>
#include <vector>

#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "state/AssetLookup.h"
#include "ui/BuffInformation.h"
#include "ui/ManagerCanvas.h"
#include "world/combat/BattleManager.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/PlayerSession.h"

// Goes through PlayerSession, not through MenuState as WornItems does.
CustomComponents::Character* ManagerCanvas::Played() {
    PlayerSession* session = PlayerSession::instance.get();
    return session ? session->SelectedCharacter().get() : nullptr;
}

std::vector<std::shared_ptr<InventorySupport>>* ManagerCanvas::QuickSlots() {
    LocalPlayerData* live = LocalPlayerData::instance.get();
    return live ? &live->inventorySupport : nullptr;
}

Bolt* ManagerCanvas::ChosenBolts() {
    BattleManager* battle = BattleManager::instance.get();
    return battle ? &battle->selectedArrow : nullptr;
}

// A buff keeps its icon in gObject, so repeated calls refill that one instead of piling up copies.
// The contents are refreshed before the icon is activated, so a hidden one does not return with
// its old label.
engine::GameObject* ManagerCanvas::ShowBuffIcon(CustomComponents::Buff& buff, const std::string& label) {
    engine::GameObject* icon = buff.gObject.get();
    if (!icon) {
        icon = CreateBuffIcon(buff, label);
        // Stored only on success; after a failed creation the link stays empty and the next call
        // tries again.
        if (icon) buff.gObject = icon;
        return icon;
    }
    if (auto* info = icon->GetComponent<BuffInformation>()) info->Fill(label, SpriteNamed(buff.icon), buff.id);
    icon->SetActive(true);
    return icon;
}

void ManagerCanvas::PlayBoltsChosen() {
    if (ManagerSound* sound = ManagerSound::instance.get())
        sound->PlayEffect(sound->activeArrow, SoundChannel::kInterface);
}

void ManagerCanvas::PlayBuffStarted() {
    if (ManagerSound* sound = ManagerSound::instance.get())
        sound->PlayEffect(sound->activeBottle, SoundChannel::kInterface);
}
