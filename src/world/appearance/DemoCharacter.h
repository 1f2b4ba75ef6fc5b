#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/appearance/FleshDrop.h"

// The preview model of the character-creation screen and the look chosen on it.
class DemoCharacter : public engine::Component {
public:
    engine::Ref<FleshDrop> characterDetail;  // the preview model's appearance
    int numHair = 0;
    int numHairColor = 0;
    int numBeard = 0;
    int numSkin = 0;
};
