/*
 * Fills a speech bubble and keeps it over its character until its time runs out. ShowMessage
 * writes both texts and starts the countdown; LateUpdate then moves the bubble and spends the
 * time, and at the end calls DecreaceTimer to hide everything. The state they share is `timer`:
 * above 0 it is running, at exactly 0 it has expired.
 */
#include "ui/ChatBox.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/ManagerCanvas.h"

namespace {

void SetShown(const engine::Ref<engine::Text>& text, bool shown) {
    if (engine::Text* t = text.get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void ChatBox::ShowMessage(std::string _msg, std::string _name) {
    SetShown(message, true);
    SetShown(nickname, true);
    gameObject()->SetActive(true);
    // Players type these: markup in them is shown as typed, never interpreted.
    if (engine::Text* t = message.get()) {
        t->richText = false;
        t->text = std::move(_msg);
    }
    if (engine::Text* t = nickname.get()) {
        t->richText = false;
        t->text = std::move(_name);
    }
    timer = kShowSeconds;
}

void ChatBox::DecreaceTimer() {
    // The exact comparison holds because LateUpdate stores 0 before calling; a leftover such as
    // -0.01 would return here and leave the bubble shown.
    if (timer != 0) return;
    SetShown(message, false);
    SetShown(nickname, false);
    gameObject()->SetActive(false);
}

void ChatBox::LateUpdate() {
    if (!(timer > 0)) return;
    const ManagerCanvas* canvas = ManagerCanvas::instance.get();
    engine::GameObject* cameraObject = canvas ? canvas->cameraGame.get() : nullptr;
    const engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    const engine::GameObject* followed = player.get();
    // Without a camera or a character the bubble stays where it was, but the time below still
    // runs, so it expires anyway.
    if (camera && followed) {
        const engine::Vector3 head = followed->transform()->position() + engine::Vector3(0, kHeadHeight, 0);
        const engine::Vector3 screen = camera->WorldToScreenPoint(head);
        if (auto* rect = GetComponent<engine::RectTransform>())
            rect->anchoredPosition = engine::Vector2(screen.x, screen.y);
        else
            transform()->SetPosition(screen);
    }
    timer -= engine::Time::deltaTime();
    // Reaching 0 exactly expires the bubble too, or it would stay up for good.
    if (timer <= 0) {
        timer = 0;
        DecreaceTimer();
    }
}
