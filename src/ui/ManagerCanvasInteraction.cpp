/*
 * Lets the world code drive the canvas through short calls that forward to its window and drawing
 * methods.
 */
#include "engine/render/Camera.h"
#include "ui/ManagerCanvas.h"

void ManagerCanvas::ShowLootWindow(bool shown) {
    if (engine::GameObject* window = moduleTakeLoot.get()) window->SetActive(shown);
}

engine::SpriteHandle ManagerCanvas::EmptyLootCell() const { return emptyCellLoot; }

void ManagerCanvas::CloseQuestWindow() { ShowQuestModule(false); }

void ManagerCanvas::CloseBarmanWindow() { ShowBarmanModule(false); }

void ManagerCanvas::CloseVendorWindow() { ShowVendorModule(false); }

void ManagerCanvas::CloseCraftWindow() { ShowCraftModule(false); }

void ManagerCanvas::BackToGameScreen() { ShowGameModule(); }

void ManagerCanvas::OpenVault() {
    ShowInventoryVault();
    LoadInventoryVault();
}

void ManagerCanvas::ShowNoRoom() { ShowMessageTakeLootFail(); }

void ManagerCanvas::RedrawInventory() {
    // Both calls draw into the same grid cells, so the order decides what stays visible: the
    // resource view.
    LoadInventoryMain();
    LoadInventoryResource();
}

// Null when the camera object is gone or carries no Camera component, so callers must check the
// result.
engine::Camera* ManagerCanvas::GameCamera() const {
    const engine::GameObject* game = cameraGame.get();
    return game ? game->GetComponent<engine::Camera>() : nullptr;
}
