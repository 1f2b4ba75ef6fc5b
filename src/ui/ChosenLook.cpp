#include "ui/ChosenLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ChosenLook::Refresh() {
    if (!chosen) return;  // not configured yet: the image keeps its own colour
    engine::Image* image = gameObject()->GetComponent<engine::Image>();
    if (image) image->color = isChosen() ? chosenColor : otherColor;
}
