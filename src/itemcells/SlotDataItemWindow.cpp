/*
 * Forwards a tapped cell to the item window screen. Each method hands Open the screen method of
 * its own context as a member pointer; without a screen instance the tap does nothing.
 */
#include "itemcells/ItemWindowScreen.h"
#include "itemcells/SlotData.h"

namespace {

void Open(SlotData& cell, void (ItemWindowScreen::*fill)(SlotData&)) {
    if (ItemWindowScreen* screen = ItemWindowScreen::instance.get()) (screen->*fill)(cell);
}

}  // namespace

void SlotData::LoadItemInformation() { Open(*this, &ItemWindowScreen::LoadItemInformation); }
void SlotData::LoadItemInformationEquip() { Open(*this, &ItemWindowScreen::LoadItemInformationEquip); }
void SlotData::LoadItemInformationConsumableEquip() {
    Open(*this, &ItemWindowScreen::LoadItemInformationConsumableEquip);
}
void SlotData::LoadItemInformationVault() { Open(*this, &ItemWindowScreen::LoadItemInformationVault); }
