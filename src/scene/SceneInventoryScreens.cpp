/*
 * Builds the inventory and vault screens under the game canvas, together with their item windows,
 * the delete panel and the panel for buying a vault cell. BuildInventoryScreens calls one builder
 * per group, and each stores the objects it creates in ManagerCanvas, which is how other code
 * reaches them. The screens and panels start hidden, and most buttons get no click handler here.
 * Child names matter as well as the stored fields: the wallet cells, for one, are later found by
 * name.
 */
#include <string>

#include "itemcells/SlotData.h"
#include "scene/SceneInventoryScreens.h"
#include "scene/InterfaceTexts.h"
#include "scene/ItemWindowParts.h"
#include "scene/UiBuilder.h"
#include "state/AssetLookup.h"
#include "ui/ItemWindowPrice.h"
#include "ui/ManagerCanvas.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

// Six columns of 72 with gaps of 8. The width is 6 * 72 + 5 * 8 = 472 and five rows take 5 * 72 +
// 4 * 8 = 392, which are the sizes of both boxes below, so each has room for 30 cells. Change the
// shape and the boxes together.
constexpr GridShape kBagGrid{6, 72, 8};
constexpr UiBox kLeftGrid{40, 150, 472, 392};
constexpr UiBox kMiddleGrid{600, 150, 472, 392};

void BuildInventory(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* inventory = Panel(scene, game, "moduleInventory", kFullScreen, kScreenColor, false);
    canvas.moduleInventory = inventory;
    ButtonIn(scene, inventory, "buttonMainView", {40, 640, 170, 56}, T::kMainView);
    ButtonIn(scene, inventory, "buttonResourceView", {220, 640, 170, 56}, T::kResourceView);
    ButtonIn(scene, inventory, "buttonClose", kScreenCloseBox, T::kClose);
    // The wallet, bronze to rubies: a coin icon with its count.
    for (size_t i = 0; i < T::kWalletCells.size(); ++i) {
        // Cells are 110 wide at steps of 120, so they start at 40, 160, 280 and so on with gaps of
        // 10. kCoinSprites is read with the same index and must match kWalletCells in order and be
        // at least as long. LinkWallet finds the cell and its kRowText child by these names.
        engine::GameObject* coin =
            Panel(scene, inventory, T::kWalletCells[i], {40.0f + i * 120, 80, 110, 48}, kWindowColor);
        Icon(scene, coin, T::kRowIcon, {4, 4, 40, 40})->sprite = SpriteNamed(std::string(T::kCoinSprites[i]));
        Label(scene, coin, T::kRowText, {48, 0, 62, 48}, T::kZero);
    }
    engine::GameObject* grid = Element(scene, inventory, "inventoryGrid", kLeftGrid);
    // The grid element already carries the offset on the screen, so the cells' box starts at 0, 0
    // inside it.
    canvas.cellsInventory = CellGrid(scene, grid, "cell", {0, 0, kLeftGrid.width, kLeftGrid.height}, kBagGrid,
                                     T::kInventoryCells, ItemTagEquip::None);
}

void BuildInventoryItemWindow(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    ItemWindowParts parts = BuildItemWindow(scene, game, "ItemInformation", "");
    canvas.ItemInformation = parts.window;
    canvas.informationWindowIcon = parts.icon;
    canvas.informationWindowName = parts.name;
    canvas.informationWindowDescription = parts.rows;
    // The three prices stand side by side, each 120 wide with gaps of 10, at 20, 150 and 280. The
    // vault's item window repeats this layout.
    canvas.informationWindowPriceGold = PriceText(scene, parts.window, "informationWindowPriceGold", T::kGoldSprite,
                                                  {20, 120, 120, 36}, kItemWindowPriceLevels);
    canvas.informationWindowPriceSilver = PriceText(scene, parts.window, "informationWindowPriceSilver",
                                                    T::kSilverSprite, {150, 120, 120, 36}, kItemWindowPriceLevels);
    canvas.informationWindowPriceBronze = PriceText(scene, parts.window, "informationWindowPriceBronze",
                                                    T::kBronzeSprite, {280, 120, 120, 36}, kItemWindowPriceLevels);
    // The three equip buttons share one box, so only one of them should be shown at a time. This
    // one starts visible and the other two hidden; whoever shows another has to hide this one.
    canvas.ButtonEquip = ButtonIn(scene, parts.window, "ButtonEquip", {20, 20, 180, 56}, T::kEquip)->gameObject();
    canvas.ButtonEquipConsumable =
        ButtonIn(scene, parts.window, "ButtonEquipConsumable", {20, 20, 180, 56}, T::kEquipConsumable, false)
            ->gameObject();
    canvas.ButtonUnEquip =
        ButtonIn(scene, parts.window, "ButtonUnEquip", {20, 20, 180, 56}, T::kUnEquip, false)->gameObject();
    canvas.button_remove_item =
        ButtonIn(scene, parts.window, "button_remove_item", {220, 20, 180, 56}, T::kRemove)->gameObject();
}

void BuildDeletePanel(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* panel = Panel(scene, game, "panelDeleteItem", {440, 220, 400, 280}, kWindowColor, false);
    canvas.panelDeleteItem = panel;
    canvas.delete_item_head_text = Label(scene, panel, "delete_item_head_text", {20, 214, 360, 50}, T::kDeleteItem, 22);
    canvas.delete_item_icon = Icon(scene, panel, "delete_item_icon", {160, 124, 80, 80});
    canvas.delete_item_name_text = Label(scene, panel, "delete_item_name_text", {20, 84, 360, 36}, "");
    ButtonIn(scene, panel, "buttonConfirm", {20, 20, 170, 56}, T::kRemove);
    // Unlike the confirm button, this one is given the panel it closes, so cancelling needs no
    // further wiring.
    CloseButton(scene, panel, "buttonCancel", {210, 20, 170, 56}, T::kCancel, panel);
}

// A vault cell also carries the price mark of the buy cell (hidden) with the price text.
void AddPriceMark(engine::Scene& scene, SlotData& cell) {
    engine::GameObject* object = cell.gameObject();
    // Covers the upper half of a 72-high cell, from 36 to 72.
    engine::Image* mark = Icon(scene, object, "rubies_icon", {0, 36, 72, 36}, false);
    mark->sprite = SpriteNamed(std::string(T::kRubySprite));
    cell.rubies_icon = mark->gameObject();
    // The price text is a child of the mark, so showing or hiding rubies_icon takes the price with
    // it.
    cell.rubies_cost = Label(scene, mark->gameObject(), "rubies_cost", {0, 0, 72, 36}, "", 16);
}

void BuildVault(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    engine::GameObject* vault = Panel(scene, game, "moduleInventoryVault", kFullScreen, kScreenColor, false);
    canvas.moduleInventoryVault = vault;
    ButtonIn(scene, vault, "buttonMainView", {600, 640, 170, 56}, T::kMainView);
    ButtonIn(scene, vault, "buttonResourceView", {780, 640, 170, 56}, T::kResourceView);
    ButtonIn(scene, vault, "buttonClose", kScreenCloseBox, T::kClose);

    engine::GameObject* storage = Element(scene, vault, "vaultStorageGrid", kLeftGrid);
    canvas.cellsVaultStorage = CellGrid(scene, storage, "cell", {0, 0, kLeftGrid.width, kLeftGrid.height}, kBagGrid,
                                        T::kVaultCells, ItemTagEquip::slot_vault_storage);
    // Only storage cells get the mark; the bag and quick-use cells of this screen do not. The
    // dereference relies on CellGrid giving each cell a SlotData.
    for (const auto& cell : canvas.cellsVaultStorage) AddPriceMark(scene, *cell->GetComponent<SlotData>());

    engine::GameObject* bag = Element(scene, vault, "vaultInventoryGrid", kMiddleGrid);
    // Uses the same cell count as the inventory screen's grid, but a tag of its own. The three
    // grids of the vault screen are told apart by their tags.
    canvas.cellsVaultInventory = CellGrid(scene, bag, "cell", {0, 0, kMiddleGrid.width, kMiddleGrid.height},
                                          kBagGrid, T::kInventoryCells, ItemTagEquip::slot_vault_inventory);

    const GridShape column{1, 72, 8};
    // One column of four cells: 4 * 72 + 3 * 8 = 312. A different number of quick slots needs a
    // different height.
    const UiBox quickArea{1120, 230, 72, 312};
    engine::GameObject* quick = Element(scene, vault, "vaultConsumableColumn", quickArea);
    canvas.cellsVaultConsumable = CellGrid(scene, quick, "cell", {0, 0, quickArea.width, quickArea.height}, column,
                                           SceneTexts::kQuickSlots, ItemTagEquip::slot_vault_consumable);
}

void BuildVaultWindows(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    // A second item window with its own canvas fields, so filling the vault's window leaves the
    // inventory's untouched.
    ItemWindowParts parts = BuildItemWindow(scene, game, "ItemInformationVault", "Vault");
    canvas.ItemInformationVault = parts.window;
    canvas.informationWindowIconVault = parts.icon;
    canvas.informationWindowNameVault = parts.name;
    canvas.informationWindowDescriptionVault = parts.rows;
    canvas.informationWindowPriceGoldVault = PriceText(scene, parts.window, "informationWindowPriceGoldVault",
                                                       T::kGoldSprite, {20, 120, 120, 36}, kItemWindowPriceLevels);
    canvas.informationWindowPriceSilverVault = PriceText(scene, parts.window, "informationWindowPriceSilverVault",
                                                         T::kSilverSprite, {150, 120, 120, 36}, kItemWindowPriceLevels);
    canvas.informationWindowPriceBronzeVault = PriceText(scene, parts.window, "informationWindowPriceBronzeVault",
                                                         T::kBronzeSprite, {280, 120, 120, 36}, kItemWindowPriceLevels);
    canvas.button_transfer_from_inventory_to_vault =
        ButtonIn(scene, parts.window, "button_transfer_from_inventory_to_vault", {20, 20, 380, 56}, T::kToVault)
            ->gameObject();
    // Shares its box with the button for the opposite direction and starts hidden, so the two have
    // to be switched together.
    canvas.button_transfer_from_vault_to_inventory =
        ButtonIn(scene, parts.window, "button_transfer_from_vault_to_inventory", {20, 20, 380, 56}, T::kToInventory,
                 false)
            ->gameObject();

    engine::GameObject* buy = Panel(scene, game, "panelBuyCellVault", {440, 200, 400, 320}, kWindowColor, false);
    canvas.panelBuyCellVault = buy;
    canvas.panelBuyCellDescription = Label(scene, buy, "panelBuyCellDescription", {20, 254, 360, 50}, T::kBuyCell, 22);
    canvas.panelBuyCellRubiesCount = Label(scene, buy, "panelBuyCellRubiesCount", {20, 204, 360, 36}, "1");
    canvas.panelBuyCellRubiesPrice =
        PriceText(scene, buy, "panelBuyCellRubiesPrice", T::kRubySprite, {20, 150, 360, 40});
    canvas.panelBuyCellRubiesBalance = Label(scene, buy, "panelBuyCellRubiesBalance", {20, 100, 360, 36}, "");
    ButtonIn(scene, buy, "buttonBuy", {20, 20, 170, 56}, T::kBuy);
    CloseButton(scene, buy, "buttonCancel", {210, 20, 170, 56}, T::kCancel, buy);
}

}  // namespace

// The full screens come first and the windows and panels after them, because later siblings lie
// above earlier ones. A window built before its screen would end up beneath it.
void BuildInventoryScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas) {
    BuildInventory(scene, game, canvas);
    BuildVault(scene, game, canvas);
    BuildInventoryItemWindow(scene, game, canvas);
    BuildVaultWindows(scene, game, canvas);
    BuildDeletePanel(scene, game, canvas);
}
