#include "ui/TextLifeTime.h"

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

void TextLifeTime::LateUpdate() {
    if (lifeTime <= 0) {
        engine::Destroy(gameObject());
        return;
    }
    engine::Transform* own = transform();
    own->SetLocalPosition(own->localPosition() + engine::Vector3(0, kRisePerFrame, 0));
    // A UI element is drawn where its RectTransform puts it, so the notice rises there as well.
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition.y += kRisePerFrame;
    if (engine::Text* label = text.get()) label->color.a -= kFadePerFrame;
    lifeTime -= engine::Time::deltaTime();
}
