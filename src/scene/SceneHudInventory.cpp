/*
 * Wires the inventory, vault and loot windows: named child buttons go through Bind, buttons the
 * canvas holds directly go through BindOwn, and item cells go through BindCells. A cell's tap ends
 * in a SlotData method, while the other buttons end in a ManagerCanvas method. The cell lists are
 * read once, so the grids must be filled before this runs; a cell added later gets no tap.
 */
#include "scene/SceneHudInventory.h"

#include <vector>

#include "itemcells/SlotData.h"
#include "scene/BindButton.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"

namespace {

// A click on `object`'s own button runs `operation` on the screen controller while it lives.
template <typename Operation>
void BindOwn(ManagerCanvas& canvas, engine::GameObject* object, Operation operation) {
    // A null object or one without a Button is skipped silently, so an absent window part does not
    // stop the rest of the binding.
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    const engine::Ref<ManagerCanvas> controller(&canvas);
    // The operation is copied into the listener, which outlives this call, and the canvas is
    // reached through a handle that is checked on each click.
    button->onClick.AddListener([controller, operation] {
        if (ManagerCanvas* c = controller.get()) operation(*c);
    });
}

// A tap on each cell opens its window through the cell's `open`. A cell without a button of its own
// gets one.
void BindCells(ManagerCanvas& canvas, const std::vector<engine::GameObject*>& cells, void (SlotData::*open)()) {
    for (engine::GameObject* object : cells) {
        if (!object) continue;
        // The check keeps a cell that already has a button from getting a second one. BindOwn
        // below would skip a cell that had none.
        if (!object->GetComponent<engine::Button>()) object->AddComponent<engine::Button>();
        const engine::Ref<SlotData> cell(object->GetComponent<SlotData>());
        // The canvas argument is unused, since the work belongs to the cell. A cell without
        // SlotData still gets this listener, but its handle is empty and the tap does nothing.
        BindOwn(canvas, object, [cell, open](ManagerCanvas&) {
            if (SlotData* tapped = cell.get()) (tapped->*open)();
        });
    }
}

// Null handles stay in the result as null pointers, and BindCells skips them. The raw pointers
// serve only for the length of the binding call.
std::vector<engine::GameObject*> Objects(const std::vector<engine::Ref<engine::GameObject>>& cells) {
    std::vector<engine::GameObject*> objects;
    for (const auto& cell : cells) objects.push_back(cell.get());
    return objects;
}

}  // namespace

void BindInventoryScreens(ManagerCanvas& canvas) {
    Bind(canvas, canvas.ButtomsCombatFalse, "buttonInventory", [](ManagerCanvas& c) { c.ShowInventoryModule(); });
    Bind(canvas, canvas.moduleInventory, "buttonMainView", [](ManagerCanvas& c) { c.LoadInventoryMain(); });
    Bind(canvas, canvas.moduleInventory, "buttonResourceView", [](ManagerCanvas& c) { c.LoadInventoryResource(); });
    BindOwn(canvas, canvas.ButtonEquip.get(), [](ManagerCanvas& c) { c.EquipmentItem(); });
    BindOwn(canvas, canvas.ButtonEquipConsumable.get(), [](ManagerCanvas& c) { c.EquipmentConsumable(); });
    BindOwn(canvas, canvas.ButtonUnEquip.get(), [](ManagerCanvas& c) { c.UnEquipmentItem(); });
    BindOwn(canvas, canvas.button_remove_item.get(), [](ManagerCanvas& c) { c.ShowModulePreRemoveItem(); });
    Bind(canvas, canvas.panelDeleteItem, "buttonConfirm", [](ManagerCanvas& c) { c.RemoveItem(); });
    Bind(canvas, canvas.moduleTakeLoot, "buttonTakeAll", [](ManagerCanvas& c) { c.TakeAll(); });

    Bind(canvas, canvas.moduleInventoryVault, "buttonMainView", [](ManagerCanvas& c) { c.LoadInventoryVault(); });
    Bind(canvas, canvas.moduleInventoryVault, "buttonResourceView",
         [](ManagerCanvas& c) { c.LoadInventoryVaultResource(); });
    Bind(canvas, canvas.panelBuyCellVault, "buttonBuy", [](ManagerCanvas& c) { c.BuyCellVault(); });
    BindOwn(canvas, canvas.button_transfer_from_vault_to_inventory.get(),
            [](ManagerCanvas& c) { c.TransferFromVaultToInventory(); });
    BindOwn(canvas, canvas.button_transfer_from_inventory_to_vault.get(),
            [](ManagerCanvas& c) { c.TransferFromInventoryToVault(); });

    BindCells(canvas, Objects(canvas.cellsInventory), &SlotData::LoadItemInformation);
    BindCells(canvas, Objects(canvas.cellsEquipment), &SlotData::LoadItemInformationEquip);
    // The equipped quick-use cells come from the player's live data and not from the canvas, so
    // they are bound only if that instance exists by now.
    if (LocalPlayerData* live = LocalPlayerData::instance.get()) {
        std::vector<engine::GameObject*> quick;
        for (const auto& entry : live->inventorySupport)
            if (entry) quick.push_back(entry->slot.get());
        BindCells(canvas, quick, &SlotData::LoadItemInformationConsumableEquip);
    }
    // The list holds the addresses of the three vault grids, so the loop copies none of them, and
    // their cells share one handler.
    for (const auto* grid : {&canvas.cellsVaultStorage, &canvas.cellsVaultInventory, &canvas.cellsVaultConsumable})
        BindCells(canvas, Objects(*grid), &SlotData::LoadItemInformationVault);
}
