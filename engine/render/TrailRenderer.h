#pragma once

#include "engine/core/Component.h"

namespace engine {

// A trail behind a moving object (while `emitting`). Clear removes the trail drawn so far;
// headless it only counts.
class TrailRenderer final : public Component {
public:
    bool emitting = true;

    void Clear() { ++clears_; }
    int clearCount() const { return clears_; }

private:
    int clears_ = 0;
};

}  // namespace engine
