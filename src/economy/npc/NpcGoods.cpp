/*
 * Fills the vendor's and the barman's windows with one row per good. Both loaders take the holder
 * and row prefab from the shared canvas, let RefillRows replace the old rows, then bind each row
 * to the good at the same index and select the first. Without a canvas the window is left as it
 * was.
 */
#include <cstddef>
#include <vector>

#include "economy/npc/BarmanManager.h"
#include "economy/npc/ButtonVendor.h"
#include "economy/npc/ButtonBarman.h"
#include "economy/npc/NpcRowList.h"
#include "economy/npc/VendorManager.h"
#include "state/ItemData.h"
#include "engine/ui/Button.h"
#include "ui/ManagerCanvas.h"

namespace {

constexpr float kVendorRowHeight = 205;

}  // namespace

void VendorManager::LoadItemList() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    engine::Transform* parent = canvas->buttonVendorParent.get();
    const std::vector<engine::GameObject*> rows = RefillRows(canvas->buttonVendorPrefab, parent, itemList.size());
    // Both bounds matter: RefillRows returns no rows without a parent, and fewer than asked when a
    // row can't be made.
    for (std::size_t i = 0; i < rows.size() && i < itemList.size(); ++i) {
        auto* row = rows[i]->GetComponent<ButtonVendor>();
        if (!row) continue;
        row->Initialization(itemList[i]);
        // The first good fills the vendor window, as a tap on its row would.
        if (i == 0)
            if (auto* button = rows[i]->GetComponent<engine::Button>()) button->Click();
    }
    // Sized from the goods, not the rows made: 4 items give 4 * 205 = 820.
    SetRowsHeight(parent, itemList.size(), kVendorRowHeight);
}

void BarmanManager::LoadEatList() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    const std::vector<engine::GameObject*> rows =
        RefillRows(canvas->buttonBarmanPrefab, canvas->buttonBarmanParent.get(), eatList.size());
    for (std::size_t i = 0; i < rows.size() && i < eatList.size(); ++i) {
        ButtonBarman* row = rows[i]->GetComponent<ButtonBarman>();
        if (!row) continue;
        row->Initialization(eatList[i]);
        if (i == 0) row->Activation();
    }
}
