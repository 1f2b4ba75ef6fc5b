#pragma once

namespace engine {
class Image;
class Text;
}  // namespace engine
class ManagerCanvas;
class SlotData;

// The frame every item window shares: the icon and the name (ru and en; other languages keep the name
// shown) of the cell's item, and the hand-over of the item and the cell to the window's buttons.
void FillItemWindow(ManagerCanvas& canvas, SlotData& cell, engine::Image* icon, engine::Text* name);
