/*
 * Resets a bar and gives it its target before the animation starts; without a canvas the done
 * image keeps its picture but is still hidden.
 */
#include "economy/craft/CraftBar.h"

#include "engine/ui/Image.h"
#include "ui/ManagerCanvas.h"

void StartCraftBar(InteractiveBar& bar, engine::GameObject* npc, float time, float starttime) {
    if (engine::Image* done = bar.craftDoneImage.get()) {
        if (const ManagerCanvas* canvas = ManagerCanvas::instance.get()) done->sprite = canvas->craftItemDoneImage;
        done->gameObject()->SetActive(false);
    }
    bar.interactiveTarget = npc;
    bar.PlayAnimationBar(time, starttime);
}
