#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

// One world cell: the cells around it and the layers built under `propsParent`.
class LocationData : public engine::Component {
public:
    std::vector<engine::Template> neighbors;  // cell templates; a created cell takes its template's name
    engine::Ref<engine::Transform> propsParent;
    engine::Template LayerRoad;
    engine::Template LayerBuilding;
};
