#include <cstddef>
#include <vector>

#include "economy/npc/BarmanManager.h"
#include "economy/npc/ButtonBarman.h"
#include "economy/npc/NpcRowList.h"
#include "economy/npc/VendorManager.h"
#include "state/ItemData.h"
#include "ui/ButtonLabel.h"
#include "ui/ManagerCanvas.h"
#include "ui/PlayersLanguage.h"

namespace {

constexpr float kVendorRowHeight = 205;

}  // namespace

void VendorManager::LoadItemList() {
    ManagerCanvas* canvas = ManagerCanvas::instance.get();
    if (!canvas) return;
    engine::Transform* parent = canvas->buttonVendorParent.get();
    const std::vector<engine::GameObject*> rows = RefillRows(canvas->buttonVendorPrefab, parent, itemList.size());
    for (std::size_t i = 0; i < rows.size() && i < itemList.size(); ++i) {
        engine::Text* label = ButtonLabel(rows[i]);
        const ItemDataRef& item = itemList[i];
        if (!label || !item) continue;
        if (const auto name = InPlayersLanguage(item->nameEn, item->nameRu)) label->text = std::string(*name);
    }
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
