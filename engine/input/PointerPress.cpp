/*
 * Turns a pointer position into a press on the world: a ray from the main camera picks a collider,
 * and the components on its object hear OnMouseDown. PressWorldAt runs both steps, which can also
 * be used separately.
 */
#include "engine/input/PointerPress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

#include <vector>

namespace engine {

Collider* ColliderUnderPointer(const Scene& scene, Vector2 screenPoint) {
    const Camera* camera = Camera::MainOf(scene);
    const PhysicsWorld* physics = scene.GetSystem<PhysicsWorld>();
    if (!camera || !physics) return nullptr;
    const auto hit = physics->Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f}));
    return hit ? hit->collider : nullptr;
}

void SendMouseDown(Collider& collider) {
    GameObject* object = collider.gameObject();
    if (!object || collider.destroyed()) return;
    // A callback may add or destroy components: those found now hear it, unless gone meanwhile.
    const std::vector<Component*> listeners = object->GetComponents<Component>();
    // The raw pointers become Refs before the first callback runs, so the loop can ask each one,
    // just before its turn, whether its component still exists and is enabled.
    std::vector<Ref<Component>> held(listeners.begin(), listeners.end());
    for (const Ref<Component>& c : held)
        if (Component* live = c.get(); live && live->isActiveAndEnabled()) Invoke(live, &Component::OnMouseDown, "OnMouseDown");
}

Collider* PressWorldAt(const Scene& scene, Vector2 screenPoint) {
    Collider* pressed = ColliderUnderPointer(scene, screenPoint);
    if (pressed) SendMouseDown(*pressed);
    return pressed;
}

}  // namespace engine
