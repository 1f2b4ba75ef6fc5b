/*
 * Runs a countdown bar that stands over a world object. PlayAnimationBar only sets the numbers;
 * nothing moves until a caller also sets `interactiveTarget`, after which each physics step in
 * FixedUpdate shows the bar and spends `time`. The target's tag picks the ending: a craft master
 * finishes its order, while another target hands over to LootDetector::TakeLoot.
 */
#include "world/interaction/InteractiveBar.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "world/WorldTexts.h"
#include "world/interaction/CraftOrderState.h"
#include "world/interaction/InteractionTexts.h"
#include "world/interaction/LootDetector.h"
#include "world/interaction/ScreenFollow.h"

void InteractiveBar::PlayAnimationBar(float _time) { PlayAnimationBar(_time, _time); }

// Lets a bar resume partway: with 3 seconds left of 12 the fill starts at about 0.75 instead of 0.
void InteractiveBar::PlayAnimationBar(float _time, float _starttime) {
    time = _time;
    starttime = _starttime;
}

void InteractiveBar::EnableBar() {
    if (engine::GameObject* shown = chield.get()) shown->SetActive(true);
    if (engine::Image* done = craftDoneImage.get()) done->gameObject()->SetActive(false);
}

void InteractiveBar::DisableBar() {
    if (engine::GameObject* shown = chield.get()) shown->SetActive(false);
}

void InteractiveBar::StopAnimation() {
    if (engine::Image* fill = bar.get()) fill->transform()->SetLocalPosition(engine::Vector3());
}

bool InteractiveBar::CountDown() {
    const engine::GameObject* shown = chield.get();
    if (shown && !shown->activeSelf()) EnableBar();
    // Completion at exactly 0 too: steps that land on 0 would otherwise hold the bar there for good.
    if (!(time > 0)) return true;
    // The step that brings the time to 0 or below still returns false; completion is reported by
    // the following step. A full time of 0 draws a full bar instead of dividing by zero.
    time -= engine::Time::fixedDeltaTime();
    if (engine::Image* fill = bar.get()) fill->SetFillAmount(starttime > 0 ? 1 - time / starttime : 1);
    return false;
}

void InteractiveBar::FixedUpdate() {
    engine::GameObject* target = interactiveTarget.get();
    if (!target) {
        if (engine::GameObject* shown = chield.get(); shown && shown->activeSelf()) shown->SetActive(false);
        return;
    }
    if (target->tag == WorldTexts::kTagCraftNpc) {
        CraftOrderState* master = target->GetComponent<CraftOrderState>();
        // A craft bar keeps its target after completing, so OrderDone is tested before CountDown,
        // which would otherwise show the hidden bar again.
        if (!master || master->OrderDone() || !CountDown()) return;
        if (engine::Image* done = craftDoneImage.get()) done->gameObject()->SetActive(true);
        DisableBar();
        master->FinishOrder();
        return;
    }
    if (!CountDown()) return;
    // Dropping the target makes completion happen once, and the next step hides the bar through
    // the idle branch above. TakeLoot works on the detector's own target, not on this one.
    interactiveTarget = nullptr;
    if (LootDetector* detector = LootDetector::instance.get()) detector->TakeLoot();
}

void InteractiveBar::LateUpdate() {
    const engine::GameObject* target = interactiveTarget.get();
    const engine::Camera* camera = mainCamera.get();
    if (!target || !camera) return;
    const float height = target->tag == WorldTexts::kTagCraftNpc ? InteractionTexts::kCraftBarHeight
                                                                   : InteractionTexts::kBarHeight;
    FollowOnScreen(*gameObject(), *camera, target->transform()->position() + engine::Vector3(0, height, 0));
}
