#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Scene;
class Selectable;

// The widget a click at `screenPoint` (pixels, y up from the bottom-left) reaches, or nullptr.
//
// Active root canvases are searched from the highest `sortingOrder` down (equal orders: the
// later in scene order is on top), and within a canvas later siblings and children lie above
// earlier ones and their parents. The topmost element under the point that takes clicks (an
// enabled widget, or an enabled graphic with `raycastTarget`) decides: the click goes to the
// nearest enabled widget at or above it, and to nothing if that widget is not interactable or
// there is none. Disabled canvases and inactive objects take no part.
Selectable* HitTest(const Scene& scene, Vector2 screenPoint);

// Whether an element that takes clicks lies under the point (a widget, interactable or not, or
// a graphic with `raycastTarget`): a press there belongs to the screens, never to the world
// behind them, even where HitTest finds no widget to click.
bool CoveredByUi(const Scene& scene, Vector2 screenPoint);

}  // namespace engine
