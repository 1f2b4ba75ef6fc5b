#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

// The label of a button: the text widget of its first child; none without one.
inline engine::Text* ButtonLabel(engine::GameObject* button) {
    if (!button || button->transform()->childCount() == 0) return nullptr;
    engine::Transform* child = button->transform()->GetChild(0);
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}
