/*
 * Recomputes the played character's derived numbers from the worn equipment, the running buffs and
 * the base values of the unit. Each characteristic row is summed from zero, written to the
 * character and shown in its label, so repeated refreshes do not pile up bonuses. Cell counts
 * follow, and the health and energy bars come last because they divide by the maxima just set.
 */
#include "world/player/LocalPlayerData.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/SaturatingInt.h"
#include "state/UnitData.h"
#include "world/player/HealthBars.h"
#include "world/player/PlayerSession.h"

namespace {

using CT = CharacteristicType;

// Gives one item's share of a characteristic; `BuffBonus` and `BaseValue` answer for the same
// types, so a new type needs a case in all three and in `Apply`.
float EquipmentBonus(const ItemData& d, CT type) {
    switch (type) {
        case CT::Attack: return d.addAttack;
        case CT::Defence: return d.addArmor;
        case CT::Health: return d.addHealth;
        case CT::Energy: return d.addEnergy;
        case CT::RegenerationHealth: return d.addRegeneration;
        case CT::RegenerationEnergy: return d.addRegenerationEnergy;
        case CT::CriticalChance: return d.criticalChance;
        case CT::CriticalMultipleer: return d.criticalMultiplier;
        case CT::RegenerationHealthMultiplier: return d.regenerationHealthMultiplier;
        case CT::RegenerationEnergyMultiplier: return d.regenerationEnergyMultiplier;
        case CT::MoveMultiplier: return d.moveMultiplier;
    }
    return 0;
}

float BuffBonus(const BuffData& d, CT type) {
    switch (type) {
        case CT::Attack: return d.addAttack;
        case CT::Defence: return d.addArmor;
        case CT::Health: return d.addHealth;
        case CT::Energy: return d.addEnergy;
        case CT::RegenerationHealth: return d.addRegeneration;
        case CT::RegenerationEnergy: return d.addRegenerationEnergy;
        case CT::CriticalChance: return d.addCriticalChance;
        case CT::CriticalMultipleer: return d.addCriticalMultipleer;
        case CT::RegenerationHealthMultiplier: return d.regenerationHealthMultiplier;
        case CT::RegenerationEnergyMultiplier: return d.regenerationEnergyMultiplier;
        case CT::MoveMultiplier: return d.moveMultiplier;
    }
    return 0;
}

float BaseValue(const UnitData* d, CT type) {
    // Without a unit definition the base is 0 and only equipment and buffs count.
    if (!d) return 0;
    switch (type) {
        case CT::Attack: return d->attack;
        case CT::Defence: return d->defence;
        case CT::Health: return d->health;
        case CT::Energy: return d->energy;
        case CT::RegenerationHealth: return d->regeneration;
        case CT::RegenerationEnergy: return d->regenerationEnergy;
        case CT::CriticalChance: return d->criticalChanceBase;
        case CT::CriticalMultipleer: return d->criticalMultipleerBase;
        case CT::RegenerationHealthMultiplier: return d->regenerationHealthMultiplierBase;
        case CT::RegenerationEnergyMultiplier: return d->regenerationEnergyMultiplierBase;
        case CT::MoveMultiplier: return d->moveMultiplierBase;
    }
    return 0;
}

// Accepts the numbers from 0 to `MoveMultiplier`, so that one must stay the last type: a type
// added after it would have its rows skipped.
bool Known(CT type) {
    const int value = static_cast<int>(type);
    return value >= 0 && value <= static_cast<int>(CT::MoveMultiplier);
}

// Applies a row's value to the character; gives the row's text.
std::string Apply(CustomComponents::Character& c, CT type, float value) {
    switch (type) {
        case CT::Attack:
            // An attack value of 100 becomes a damage range of 77 to 122; it is the one type that
            // sets two fields and shows a range.
            c.minDmg = value * 0.77f;
            c.maxDmg = value * 1.22f;
            return NumberText::FormatFixed(c.minDmg, 1) + "-" + NumberText::FormatFixed(c.maxDmg, 1);
        case CT::Defence: c.currentArmor = value; break;
        case CT::Health: c.SetMaxHp(value); break;
        case CT::Energy: c.SetMaxEnergy(value); break;
        case CT::RegenerationHealth: c.regenerationHp = value; break;
        case CT::RegenerationEnergy: c.regenerationEnergy = value; break;
        case CT::CriticalChance: c.criticalChance = value; break;
        case CT::CriticalMultipleer: c.criticalMultipleer = value; break;
        case CT::RegenerationHealthMultiplier: c.regenerationHealthMultiplier = value; break;
        case CT::RegenerationEnergyMultiplier: c.regenerationEnergyMultiplier = value; break;
        case CT::MoveMultiplier: c.moveMultiplier = value; break;
    }
    return NumberText::FormatFloat(value);
}

void Fill(engine::Image* image, float current, float max) {
    // A maximum of zero gives an empty bar instead of a division by zero.
    if (image) image->SetFillAmount(max > 0 ? current / max : 0);
}

}  // namespace

void LocalPlayerData::Awake() { instance = this; }

void LocalPlayerData::RefreshMyCharacteristics() {
    PlayerSession* data = PlayerSession::instance.get();
    if (!data || !data->SelectedCharacter()) return;
    CustomComponents::Character& character = *data->SelectedCharacter();

    for (const auto& row : MyCharacteristics) {
        if (!row || !Known(row->type)) continue;
        float sum = 0;
        for (const auto& slot : inventoryEquipment)
            if (slot && slot->item && slot->durability >= 1) sum += EquipmentBonus(*slot->item, row->type);
        for (const auto& buff : character.activeBuffs) {
            // A buff counts only with time left and its icon active, so hiding the icon takes its
            // bonus away at the next refresh.
            if (!buff || !buff->data || buff->duratation <= 0) continue;
            engine::GameObject* icon = buff->gObject.get();
            if (!icon || !icon->activeSelf()) continue;
            sum += BuffBonus(*buff->data, row->type);
        }
        // For example, base 20 with two pieces of 5 and a buff of 3 gives 33; the sum is plain
        // addition, for the multiplier types too.
        row->Count = sum + BaseValue(PlayerConfig.get(), row->type);
        const std::string text = Apply(character, row->type, row->Count);
        if (engine::Text* label = row->Text.get()) label->text = text;
    }

    int mainCells = inventory_slots_count_base;
    int resourceCells = inventory_slots_count_base;
    // Unlike the bonuses above, extra cells do not depend on durability, so a worn-out piece keeps
    // its cells.
    for (const auto& slot : inventoryEquipment) {
        if (!slot || !slot->item) continue;
        // The sum stops at the limit of the integer range instead of wrapping round to a negative
        // cell count.
        mainCells = SaturatingAdd(mainCells, slot->item->mainInventorySlots);
        resourceCells = SaturatingAdd(resourceCells, slot->item->secondInventorySlots);
    }
    character.inventoryMainCount = mainCells;
    character.inventoryResourceCount = resourceCells;
    character.vaultCount = SaturatingAdd(vault_slots_count_base, character.buyedVault);

    if (HealthBars* bars = HealthBars::instance.get()) {
        Fill(bars->LocalPlayerHpBar(), character.currentHp, character.maxHp);
        Fill(bars->LocalPlayerEnergyBar(), character.currentEnergy, character.maxEnergy);
    }
}
