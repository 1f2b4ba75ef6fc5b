#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite tinted by `color`; `fillAmount` is how much of it shows (bars, cool-downs).
class Image final : public Graphic {
public:
    SpriteHandle sprite;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number is refused (logged).
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
