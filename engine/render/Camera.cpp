#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Screen.h"

#include <cmath>

namespace engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    // A point in the camera's own plane has no projection; nudge it just in front.
    const float depth = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float fov = Mathf::Clamp(fieldOfView, 1e-3f, 179.0f);
    const float focal = 1.0f / std::tan(fov * 0.5f * Mathf::Deg2Rad);
    const float ndcX = local.x * focal / (aspect() * depth);
    const float ndcY = local.y * focal / depth;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    if (!scene) return nullptr;
    for (GameObject* object : scene->FindGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    }
    return nullptr;
}

}  // namespace engine
