/*
 * Each enabling refills the countdown that Update spends, so a reshown pop-up gets its full time.
 */
#include "ui/ErrorMessage.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void ErrorMessage::OnEnable() { shutdownTime = kShownSeconds; }

void ErrorMessage::Update() {
    shutdownTime -= engine::Time::deltaTime();
    if (shutdownTime < 0) gameObject()->SetActive(false);
}
