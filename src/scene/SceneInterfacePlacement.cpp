/*
 * Fits the live HUD, inventory and sale parts into the screens built earlier, then links them to
 * what they need. FinishInterface runs the steps: they take parts from ManagerCanvas,
 * LocalPlayerData or ManagerData, move a group's common parent under its screen where needed, and
 * give the children boxes local to that parent. A missing part or screen usually means that a step
 * skips it. The inventory screen and its wallet cells must exist beforehand, because the steps
 * reach them through the canvas and by name.
 */
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"
#include "itemcells/RepairSingleAnimation.h"
#include "itemcells/SlotData.h"
#include "scene/SceneInterfacePlacement.h"
#include "scene/SceneChoiceLooks.h"
#include "scene/InterfaceTexts.h"
#include "scene/SceneTexts.h"
#include "scene/UiBuilder.h"
#include "state/AssetLookup.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"
#include "ui/RowStack.h"
#include "world/interaction/InteractiveBar.h"
#include "world/player/LocalPlayerData.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

// Accepts null: a null object, or one without a parent, gives null, which Move then treats as
// nothing to do. Callers use it to find the container of a whole group from one member.
engine::GameObject* ParentOf(const engine::GameObject* object) {
    engine::Transform* parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

// Moves `part` under `screen` at `box`; without either nothing changes.
void Move(engine::GameObject* part, engine::GameObject* screen, UiBox box) {
    if (!part || !screen) return;
    part->transform()->SetParent(screen->transform(), false);
    Place(*part, box);
    // It shows and hides with its screen.
    part->SetActive(true);
}

// A cell's label (its first child) along the cell's bottom edge.
void PlaceCellLabel(engine::GameObject& cell, float size) {
    // Child 0 is taken to be the label, so whatever builds a cell has to keep the label first. A
    // first child without a Text is left alone.
    if (cell.transform()->childCount() == 0) return;
    engine::GameObject* label = cell.transform()->GetChild(0)->gameObject();
    if (auto* text = label->GetComponent<engine::Text>()) {
        Place(*label, {0, 0, size, size * 0.3f});
        text->color = kTextColor;
        // The label covers the lowest 30% of the cell and would otherwise take taps meant for the
        // cell.
        text->raycastTarget = false;
    }
}

// Lays the cells from left to right. With cells of 80 and a gap of 8, index 2 starts at 2 * 88 =
// 176. A null entry is skipped but keeps its place, so later cells do not shift.
void PlaceRow(const std::vector<engine::GameObject*>& cells, float cell, float gap) {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (!cells[i]) continue;
        Place(*cells[i], {i * (cell + gap), 0, cell, cell});
        PlaceCellLabel(*cells[i], cell);
    }
}

// The HUD's quick-use cells: in the controller, each with its blinking overlay.
void PlaceQuickUse(engine::Scene& scene, ManagerCanvas& canvas) {
    std::vector<engine::GameObject*> cells;
    for (const auto& cell : canvas.buttonsConsumableActive) cells.push_back(cell.get());
    // The first cell stands for the group: its parent is the container that moves, so the cells
    // are expected to share it.
    if (cells.empty() || !cells.front()) return;
    // Each cell takes 80 plus a gap of 8, and the last needs no gap: four cells give 4 * 88 - 8 =
    // 344.
    const float width = cells.size() * 88.0f - 8;
    Move(ParentOf(cells.front()), canvas.moduleController.get(), {420, 20, width, 80});
    PlaceRow(cells, 80, 8);
    for (engine::GameObject* object : cells) {
        auto* slot = object ? object->GetComponent<SlotData>() : nullptr;
        // A slot that already has an overlay is left as it is, so a second run does not stack
        // another one on it.
        if (!slot || slot->chieldAnimation) continue;
        engine::Image* window = Icon(scene, object, "overlay", {0, 0, 80, 80});
        window->color = kClear;
        auto* overlay = window->gameObject()->AddComponent<RepairSingleAnimation>();
        overlay->window = window;
        for (std::string_view frame : SceneTexts::kQuickUseOverlayFrames)
            overlay->windowFrames.push_back(SpriteNamed(std::string(frame)));
        window->sprite = overlay->windowFrames.front();
        slot->chieldAnimation = overlay;
    }
}

// The live quick slots, equipment slots and characteristics rows belong to the inventory screen.
void PlaceInventoryColumns(ManagerCanvas& canvas, LocalPlayerData& live) {
    engine::GameObject* inventory = canvas.moduleInventory.get();

    std::vector<engine::GameObject*> quick;
    for (const auto& entry : live.inventorySupport)
        if (entry) quick.push_back(entry->slot.get());
    if (!quick.empty() && quick.front()) {
        Move(ParentOf(quick.front()), inventory, {560, 60, quick.size() * 88.0f - 8, 80});
        PlaceRow(quick, 80, 8);
    }

    // Three columns of 72 with two gaps of 8 make the width 232, and five rows with four gaps make
    // the height 392: room for 15 cells.
    const UiBox equipArea{560, 160, 232, 392};
    const GridShape shape{3, 72, 8};
    // Rebuilt from the live data on each call, so a repeated call does not add the same slots
    // twice. Entries without a slot are left out, so an index here can differ from the one in
    // inventoryEquipment.
    canvas.cellsEquipment.clear();
    for (const auto& entry : live.inventoryEquipment)
        if (entry && entry->slot) canvas.cellsEquipment.push_back(entry->slot);
    if (!canvas.cellsEquipment.empty()) {
        Move(ParentOf(canvas.cellsEquipment.front().get()), inventory, equipArea);
        for (size_t i = 0; i < canvas.cellsEquipment.size(); ++i) {
            Place(*canvas.cellsEquipment[i], GridBox({0, 0, equipArea.width, equipArea.height}, shape,
                                                     static_cast<int>(i)));
            PlaceCellLabel(*canvas.cellsEquipment[i], shape.cell);
        }
    }

    const UiBox rowsArea{880, 150, 360, 470};
    if (!live.MyCharacteristics.empty() && live.MyCharacteristics.front()) {
        Move(ParentOf(live.MyCharacteristics.front()->Object.get()), inventory, rowsArea);
        // The rows share the full height whatever their number: ten rows would be 47 high each.
        // The enclosing check rules out a division by zero.
        const float step = rowsArea.height / static_cast<float>(live.MyCharacteristics.size());
        for (size_t i = 0; i < live.MyCharacteristics.size(); ++i) {
            const auto& row = live.MyCharacteristics[i];
            if (!row || !row->Object) continue;
            // y grows upwards, so the first row goes to the top: with ten rows, row 0 sits at 470
            // - 47 = 423 and row 9 at 0.
            Place(*row->Object, {0, rowsArea.height - (i + 1) * step, rowsArea.width, step});
            if (engine::Text* text = row->Text.get()) {
                Place(*text->gameObject(), {0, 0, rowsArea.width, step});
                text->color = kTextColor;
            }
        }
    }
}

// Finds the status panel as the parent of the HP bar and records it in moduleStatus. Without that
// bar or parent the whole step ends, so the energy bar and the buff icons stay unplaced too.
void PlaceStatus(ManagerCanvas& canvas) {
    engine::Image* hp = canvas.localPlayerHpBar.get();
    engine::GameObject* status = hp ? ParentOf(hp->gameObject()) : nullptr;
    if (!status) return;
    canvas.moduleStatus = status;
    Place(*status, {20, 610, 380, 90});
    Place(*hp->gameObject(), {0, 48, 380, 32});
    hp->color = engine::Color::red();
    if (engine::Image* energy = canvas.localPlayerEnergyBar.get()) {
        Place(*energy->gameObject(), {0, 8, 380, 32});
        energy->color = engine::Color::blue();
    }
    // The status panel and the buff icons sit above the world's bubbles but beneath every window.
    engine::GameObject* controller = canvas.moduleController.get();
    if (controller) status->transform()->SetSiblingIndex(controller->transform()->GetSiblingIndex() + 1);
    if (engine::GameObject* buffs = canvas.moduleBuffParent.get()) {
        Place(*buffs, {20, 540, 600, 60});
        if (!buffs->GetComponent<RowStack>()) {
            auto* stack = buffs->AddComponent<RowStack>();
            stack->step = 60;
            stack->horizontal = true;
        }
        // Read after the status panel has moved, so the buff icons follow its new position.
        buffs->transform()->SetSiblingIndex(status->transform()->GetSiblingIndex() + 1);
    }
}

// Stacks ten texts in one column in list order, 260 / 10 = 26 high each, from y 234 down to 0. A
// later null text leaves its line empty, but a null first one ends the step, since it leads to the
// shared parent.
void PlaceSaleTexts(ManagerCanvas& canvas) {
    const std::vector<engine::Text*> texts = {
        canvas.goldRepairEquip.get(),     canvas.silverRepairEquip.get(),   canvas.bronzeRepairEquip.get(),
        canvas.goldRepairInventory.get(), canvas.silverRepairInventory.get(), canvas.bronzeRepairInvntory.get(),
        canvas.rubiesSaleInventory.get(), canvas.goldSaleInventory.get(), canvas.silverSaleInventory.get(),
        canvas.bronzeSaleInvntory.get()};
    if (!texts.front()) return;
    engine::Transform* sale = canvas.moduleVendor ? canvas.moduleVendor->transform()->Find("panelSale") : nullptr;
    const UiBox area{780, 250, 200, 260};
    Move(ParentOf(texts.front()->gameObject()), sale ? sale->gameObject() : nullptr, area);
    const float step = area.height / static_cast<float>(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]) continue;
        Place(*texts[i]->gameObject(), {0, area.height - (i + 1) * step, area.width, step});
        texts[i]->color = kTextColor;
    }
}

// Each wallet entry shows its count in its inventory cell and in the sale view.
void LinkWallet(ManagerCanvas& canvas) {
    engine::GameObject* inventory = canvas.moduleInventory.get();
    // Bronze to rubies, the order of the wallet cells; Coins must follow it too, since one index
    // serves all three. With four entries here, kWalletCells must not grow past four unless this
    // list grows with it.
    const std::vector<engine::Text*> sale = {canvas.bronzeSaleInvntory.get(), canvas.silverSaleInventory.get(),
                                             canvas.goldSaleInventory.get(), canvas.rubiesSaleInventory.get()};
    for (size_t i = 0; i < canvas.Coins.size() && i < T::kWalletCells.size(); ++i) {
        Coin& coin = canvas.Coins[i];
        // Looks the cell up by the name BuildInventory gave it. If it is not found, Slot and
        // textInventory keep their old values while textSale is still set.
        engine::Transform* cell = inventory ? inventory->transform()->Find(T::kWalletCells[i]) : nullptr;
        if (cell) {
            coin.Slot = cell->gameObject();
            engine::Transform* count = cell->Find(T::kRowText);
            coin.textInventory = count ? count->gameObject()->GetComponent<engine::Text>() : nullptr;
        }
        coin.textSale = sale[i];
    }
}

void PlaceBanner(ManagerCanvas& canvas) {
    engine::GameObject* banner = canvas.moduleAchivement.get();
    if (!banner) return;
    Place(*banner, {440, 560, 400, 90});
    if (engine::Image* icon = canvas.achivementIcon.get()) Place(*icon->gameObject(), {10, 10, 70, 70});
    if (engine::Text* name = canvas.achivementName.get()) {
        Place(*name->gameObject(), {90, 10, 300, 70});
        name->color = kTextColor;
        name->fontSize = 22;
    }
}

void PlaceServerList(ManagerData& data) {
    engine::Transform* list = data.button_server_data_parent.get();
    if (!list) return;
    Place(*list->gameObject(), {70, 40, 360, 440});
    if (!list->gameObject()->GetComponent<RowStack>()) list->gameObject()->AddComponent<RowStack>()->step = 52;
}

}  // namespace

void FinishInterface(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, ManagerData& data) {
    // A world root already set on the canvas is kept; the lookup by name is only the fallback.
    if (!canvas.world) canvas.world = scene.Find(SceneTexts::kWorld);
    if (InteractiveBar* bar = canvas.moduleInteractiveBarResource.get()) bar->mainCamera = data.mainCamera;
    PlaceStatus(canvas);
    PlaceQuickUse(scene, canvas);
    PlaceInventoryColumns(canvas, live);
    PlaceSaleTexts(canvas);
    LinkWallet(canvas);
    PlaceBanner(canvas);
    PlaceServerList(data);
    MarkChosenButtons(canvas);
}
