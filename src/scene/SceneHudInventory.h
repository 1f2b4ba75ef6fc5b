#pragma once

class ManagerCanvas;

// Binds the inventory and vault screens: the HUD's bag button, the views, the item windows' buttons,
// the delete and buy-cell panels, the loot window's take-all and a tap on every item cell of their
// grids. Run once the interface tree is built and placed.
void BindInventoryScreens(ManagerCanvas& canvas);
