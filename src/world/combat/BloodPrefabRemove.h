#pragma once

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

// Removes a blood effect `destroy_time` seconds after it becomes active.
class BloodPrefabRemove : public engine::Component {
public:
    float destroy_time = 0;  // configured

    void OnEnable() override;

private:
    engine::Routine RemoveLater();
};
