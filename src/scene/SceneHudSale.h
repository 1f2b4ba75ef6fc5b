#pragma once

class ManagerCanvas;

// Binds the vendor's sale view: its tabs, the cells of its two grids, the repair buttons and the sale
// window's sell buttons. Run once the interface tree is built.
void BindSaleView(ManagerCanvas& canvas);
