#pragma once

#include "engine/core/Component.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

class Scene;

// A perspective camera. It looks along its Transform's forward (+z) with its up (+y) as up;
// its position and rotation are its Transform's world pose (scale is ignored).
class Camera final : public Component {
public:
    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Screen size in pixels (the window's, or the headless 1280 x 720) and its width / height.
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // Pixels from the bottom-left corner of the screen, and z the distance in front of the
    // camera along its forward (negative behind it, where x and y are mirrored).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray from the near plane through `screenPoint` (pixels from the bottom-left; z unused):
    // what lies under that pixel, nearest first.
    Ray ScreenPointToRay(Vector3 screenPoint) const;

    // The first enabled camera, in scene order, on an active object tagged "MainCamera" in the
    // current scene; nullptr if none.
    static Camera* main();
    // The same in `scene`.
    static Camera* MainOf(const Scene& scene);
};

}  // namespace engine
