#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "itemcells/LootCellDetector.h"
#include "itemcells/RepairSingleAnimation.h"
#include "itemcells/StatRows.h"
#include "state/Enumerations.h"
#include "state/Item.h"

// The item cell on every grid: the item it shows and its kind. Each cell has an image, and a label
// as its first child; a loot-window cell has a mark shown while it holds an item as its first child
// and its count text as the second.
class SlotData : public engine::Component {
public:
    std::shared_ptr<Item> loot;  // none on an empty cell; on a loot cell the container's own entry
    bool taked = false;  // a loot cell whose item was taken
    engine::Ref<LootCellDetector> detector;  // on a loot cell: the detector whose target is the container shown
    ItemTagEquip type = ItemTagEquip::None;  // the cell's kind
    engine::SpriteHandle filledCellLoot;  // the cell's own empty look
    int slotIndex = 0;  // the cell's index in its grid
    float coldown = 5;  // quick-use cool-down in game seconds; a use needs it at 0 or below
    engine::Ref<engine::Image> chieldImage;  // the image of the cell's content
    engine::Ref<RepairSingleAnimation> chieldAnimation;  // the blinking overlay of a quick-use cell
    engine::Ref<engine::GameObject> rubies_icon;  // the price mark of the vault's buy cell
    engine::Ref<engine::Text> rubies_cost;

    // A tap on a loot cell: coins go to the wallet at once; any other item only when it fits the
    // inventories (else the no-room notice and nothing more), then the cell is cleared. A cell whose
    // entry the detector's container no longer holds (the container gone, or another target taken
    // since the window was filled) takes nothing, so that no item is taken twice.
    void TakeLoot();
    // Empties a loot cell once per filling and removes its entry from the container, which then
    // closes when emptied; the inventory grid is redrawn. Nothing without a current container.
    void ClearSlot();

    // A tap on a cell of the inventory, the worn items, the quick slots or the vault: opens the item
    // window of its context (SlotDataItemWindow.cpp); the window leaves an empty cell alone.
    void LoadItemInformation();
    void LoadItemInformationEquip();
    void LoadItemInformationConsumableEquip();
    void LoadItemInformationVault();

    // Stat rows and the single repair (SlotDataStatRows.cpp, SlotDataRepair.cpp).
    // Fills an item window's stat rows `listObjects` for this cell's item, in the player's language,
    // compared against the played character's worn items (see FillStatRows).
    void LoadParametrs(const std::vector<engine::Ref<engine::GameObject>>& listObjects, StatRowsOptions options = {});
    // A tap on a cell of the inventory sale grid / of the worn items' sale grid: nothing on an empty
    // cell; in the single-repair mode the repair of the item, else the sale window.
    void LoadItemInformationSale();
    void LoadItemInformationEquipSale();
    // Restores the owned record that this cell shows (the first of the same definition and
    // durability in the live main inventory, or in the live equipment) to its maximum durability for
    // the missing share of its sale price. A price the wallet cannot cover, or an item without a
    // maximum, is refused silently with nothing changed. The inventory variant shows the coins
    // spent; both redraw the sale view.
    enum class SaleGrid { Inventory, Worn };
    void RepairSingle(SaleGrid grid);
    // Quick use (SlotDataQuickUse.cpp). A tap on a quick-use cell, once its cool-down is over and while
    // it holds a piece: bolts are chosen for the crossbow, or released when they are the chosen ones;
    // any other consumable restores health and energy, takes a piece from its quick slot and renews
    // the buff of the same name (no cool-down, no sound) or starts a new one with its icon, the
    // cool-down and the sound.
    void ActivateConsumable();
    // Every blinking overlay of these cells back on its resting picture.
    static void DeactiveOverlays(const std::vector<engine::Ref<engine::GameObject>>& cells);
};
