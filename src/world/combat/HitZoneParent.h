#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Data only: the body a hit zone belongs to.
class HitZoneParent : public engine::Component {
public:
    engine::Ref<engine::GameObject> MyParent;
};
