#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "world/appearance/FleshDrop.h"

// The preview model of the character-creation screen and the look chosen on it. The step
// operations take "+" (next) or "-" (previous), wrapping round at both ends; any other value
// keeps the choice and shows it again.
class DemoCharacter : public engine::Component {
public:
    engine::Ref<FleshDrop> characterDetail;  // the preview model's appearance
    int numHair = 0;
    int numHairColor = 0;
    int numBeard = 0;
    int numSkin = 0;

    // Draws a random look and shows the one a step past it.
    void Awake() override;

    void ChangeSkin(std::string_view value);
    void ChangeBeard(std::string_view value);
    void ChangeHair(std::string_view value);
    void ChangeHairColor(std::string_view value);

private:
    // Steps one of the hair choices among `count`, writes it into the character being created
    // and shows it.
    void StepHairs(int& number, int count, int CustomComponents::Character::*choice, std::string_view value);
};
