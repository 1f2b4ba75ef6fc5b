#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "state/ConfigRefs.h"

class Options;

// The trigger on a humanoid creature's weapon: `data` is the unit whose attack it deals. It lands at
// most one blow a swing: after a hit it switches its own collider off and marks the swing as landed.
class AIWeaponTrigger : public engine::Component {
public:
    UnitDataRef data;  // set by the spawn point that creates the unit
    engine::Ref<Options> options;  // the owning creature

    void OnTriggerEnter(engine::Collider& other) override;
};
