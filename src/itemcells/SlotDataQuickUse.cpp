#include <memory>
#include <string>
#include <vector>

#include "itemcells/QuickUseHost.h"
#include "itemcells/SlotData.h"
#include "state/BuffData.h"
#include "state/BuffLabel.h"
#include "state/BuffTakeOver.h"
#include "state/ItemData.h"

namespace {

using CustomComponents::Buff;

// Ticks a cell waits after it started a buff.
constexpr float kColdownTicks = 5;

// The same cell again releases the bolts; any other cell chooses its own. Either way every overlay
// rests until the combat manager runs the chosen one.
void ChooseBolts(SlotData& cell, QuickUseHost& host) {
    Bolt* bolts = host.ChosenBolts();
    if (!bolts) return;
    if (bolts->slot == cell.chieldAnimation) {
        bolts->config.reset();
        bolts->countArrow = 0;
        bolts->slot.reset();
    } else {
        bolts->config = cell.loot->config;
        bolts->countArrow = cell.loot->count;
        bolts->slot = cell.chieldAnimation;
    }
    SlotData::DeactiveOverlays(host.ConsumableButtons());
    host.PlayBoltsChosen();
}

// One piece from the first quick slot that holds this very definition, and from the cell's own copy;
// a definition on no quick slot costs nothing.
void TakeOnePiece(SlotData& cell, QuickUseHost& host) {
    std::vector<std::shared_ptr<InventorySupport>>* slots = host.QuickSlots();
    if (!slots) return;
    for (const auto& slot : *slots) {
        if (!slot || slot->item != cell.loot->config) continue;
        slot->count -= 1;
        cell.loot->count -= 1;
        return;
    }
}

}  // namespace

void SlotData::ActivateConsumable() {
    if (coldown > 0 || !loot || !loot->config || loot->count < 1) return;
    QuickUseHost* host = QuickUseHost::instance.get();
    if (!host) return;
    if (loot->config->typeItem == ItemType::Arrow) {
        ChooseBolts(*this, *host);
        return;
    }
    // The content loader lets no other consumable in without its effect.
    const BuffDataRef effect = loot->config->activateBuff;
    CustomComponents::Character* character = host->Played();
    if (!effect || !character) return;

    character->SetHp(effect->restoreHealth);
    character->SetEnergy(effect->restoreEnergy);
    TakeOnePiece(*this, *host);

    if (Buff* same = BuffNamed(*character, effect->nameBuff)) {
        TakeDefinition(*same, effect);
        same->duratation = effect->maxDuratation;
        host->ShowBuffIcon(*same, BuffIconLabel(same->duratation, same->count));
        return;
    }
    auto buff = std::make_shared<Buff>();
    TakeDefinition(*buff, effect);
    buff->duratation = effect->minDuratation;
    host->ShowBuffIcon(*buff, BuffIconLabel(buff->duratation, buff->count));
    character->activeBuffs.push_back(std::move(buff));
    coldown = kColdownTicks;
    host->PlayBuffStarted();
}

void SlotData::DeactiveOverlays(const std::vector<engine::Ref<engine::GameObject>>& cells) {
    for (const auto& object : cells) {
        engine::GameObject* cell = object.get();
        SlotData* slot = cell ? cell->GetComponent<SlotData>() : nullptr;
        if (RepairSingleAnimation* overlay = slot ? slot->chieldAnimation.get() : nullptr) overlay->DeactiveAnimation();
    }
}
