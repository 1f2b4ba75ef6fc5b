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

namespace {
// The distance to the projection plane for a vertical field of view in degrees.
float FocalLength(float fieldOfView) {
    const float fov = Mathf::Clamp(fieldOfView, 1e-3f, 179.0f);
    return 1.0f / std::tan(fov * 0.5f * Mathf::Deg2Rad);
}
}  // namespace

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (world - t->position());
    // A point in the camera's own plane has no projection; nudge it just in front.
    const float depth = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    const float focal = FocalLength(fieldOfView);
    const float ndcX = local.x * focal / (aspect() * depth);
    const float ndcY = local.y * focal / depth;
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z};
}

Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    const float focal = FocalLength(fieldOfView);
    const float ndcX = screenPoint.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f;
    const float ndcY = screenPoint.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f;
    // The camera-space direction with depth 1 that WorldToScreenPoint maps onto the point.
    const Vector3 local{ndcX * aspect() / focal, ndcY / focal, 1.0f};
    const Transform* t = transform();
    return Ray(t->position() + t->rotation() * (local * nearClipPlane), t->rotation() * local);
}

Camera* Camera::main() {
    Scene* scene = Scene::Current();
    return scene ? MainOf(*scene) : nullptr;
}

Camera* Camera::MainOf(const Scene& scene) {
    for (GameObject* object : scene.FindGameObjectsWithTag(kMainCameraTag)) {
        if (!object->activeInHierarchy()) continue;
        for (Camera* camera : object->GetComponents<Camera>())
            if (camera->enabled()) return camera;
    }
    return nullptr;
}

}  // namespace engine
