#pragma once

class ManagerCanvas;

// Binds the HUD's combat, stance and fast-panel buttons, the death and stuck-character screens, and the
// close buttons of the inventory, vault and NPC windows to the screen controller's operations.
// Run once the interface tree is built.
void BindHudScreens(ManagerCanvas& canvas);
