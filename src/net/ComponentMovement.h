#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The objects of a moving player, held for the scene; its steps do nothing.
class ComponentMovement : public engine::Component {
public:
    engine::Ref<engine::GameObject> user;
    engine::Ref<engine::GameObject> ghost;
    engine::Ref<engine::GameObject> skin;
};
