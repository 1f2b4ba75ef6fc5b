#pragma once

#include "engine/core/Component.h"
#include "state/ConfigRefs.h"

// A non-player character standing at its place in the world, with the unit it stands for (whose
// name the window writes over it). Configured with the scene.
class NpcPlace : public engine::Component {
public:
    UnitDataRef unit;
};
