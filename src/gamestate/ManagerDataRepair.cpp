/*
 * Prices the repair of everything worn and of everything in the main inventory, and shows both
 * prices. Both methods follow the same path: sum the items' shares as one float, split the sum
 * into gold, silver and bronze, store the coins in the manager's fields, then write the texts if
 * there is a canvas. The inventory method also shows the selected character's wallet.
 */
#include <string>

#include "engine/ui/Text.h"
#include "gamestate/ManagerData.h"
#include "state/NumberText.h"
#include "state/RepairPrice.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

// Longest gold and silver texts the inventory repair screen has room for.
constexpr size_t kGoldTextRoom = 5;
constexpr size_t kSilverTextRoom = 3;

// A widget that is gone is passed over, so one missing label does not stop the others from being
// written.
void Write(const engine::Ref<engine::Text>& widget, const std::string& text) {
    if (engine::Text* t = widget.get()) t->text = text;
}

}  // namespace

void ManagerData::CheckRepairPriceAllEquip() {
    // Without live player data the total stays 0, and that zero goes through the same split,
    // replacing an earlier price.
    float total = 0;
    if (LocalPlayerData* live = LocalPlayerData::instance.get())
        for (const auto& slot : live->inventoryEquipment)
            if (slot && slot->item) total += RepairPrice::Share(slot->item.get(), slot->durability);

    // The split is made once, on the sum, so small shares add up before they are divided into
    // coins.
    const RepairPrice::Coins coins = RepairPrice::Split(total);
    repairPriceAllEquipGoldCoin = RepairPrice::Stored(coins.gold);
    repairPriceAllEquipSilverCoin = RepairPrice::Stored(coins.silver);
    repairPriceAllEquipBronzeCoin = RepairPrice::Stored(coins.bronze);

    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    // The fields are already set at this point, so the price is up to date even without a canvas.
    if (!canvas) return;
    Write(canvas->goldRepairEquip, NumberText::FormatFloat(coins.gold));
    Write(canvas->silverRepairEquip, NumberText::FormatFloat(coins.silver));
    Write(canvas->bronzeRepairEquip, NumberText::FormatFloat(coins.bronze));
}

void ManagerData::CheckRepairPriceAllInventory() {
    float total = 0;
    LocalPlayerData* live = LocalPlayerData::instance.get();
    if (live && live->inventoryMain)
        for (const auto& item : *live->inventoryMain)
            if (item && item->config) total += RepairPrice::Share(item->config.get(), item->durability);

    const RepairPrice::Coins coins = RepairPrice::Split(total);
    repairPriceAllInventoryGoldCoin = RepairPrice::Stored(coins.gold);
    repairPriceAllInventorySilverCoin = RepairPrice::Stored(coins.silver);
    repairPriceAllInventoryBronzeCoin = RepairPrice::Stored(coins.bronze);

    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    std::string gold = NumberText::FormatFloat(coins.gold);
    std::string silver = NumberText::FormatFloat(coins.silver);
    // Only the text is replaced; the stored price keeps its value. "12345" has five characters and
    // stays, while "123456" has six and is shown as "0".
    if (gold.size() > kGoldTextRoom) gold = "0";
    if (silver.size() > kSilverTextRoom) silver = "0";
    Write(canvas->goldRepairInventory, gold);
    Write(canvas->silverRepairInventory, silver);
    Write(canvas->bronzeRepairInvntory, NumberText::FormatFloat(coins.bronze));

    if (!selectedCharacter) return;
    Write(canvas->rubiesSaleInventory, NumberText::FormatInt(selectedCharacter->coinRubies));
    Write(canvas->goldSaleInventory, NumberText::FormatInt(selectedCharacter->coinGold));
    Write(canvas->silverSaleInventory, NumberText::FormatInt(selectedCharacter->coinSilver));
    Write(canvas->bronzeSaleInvntory, NumberText::FormatInt(selectedCharacter->coinBronze));
}
