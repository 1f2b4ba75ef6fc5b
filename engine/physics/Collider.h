#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;

// Base of the sphere, box and capsule colliders. Its world shape follows the Transform
// (position, rotation, lossy scale). Each physics step, overlapping colliders that are enabled
// on active objects, at least one of them a trigger, give OnTriggerEnter (new), OnTriggerStay
// (every step) and OnTriggerExit (ended) to every component of both objects, disabled ones
// included. Disabling, deactivating or destroying a collider ends its contacts without an exit;
// becoming enabled again while overlapping gives a new enter.
class Collider : public Component {
public:
    ~Collider() override;

    // Offset of the shape in the object's own space.
    Vector3 center;
    bool isTrigger = false;

    // The shape in world space, from the Transform as it is now.
    virtual ColliderShape WorldShape() const = 0;
    // World axis-aligned box around the shape.
    Bounds bounds() const { return WorldShape().WorldBounds(); }

    // Enabled, on an active object, not destroyed: the collider takes part in contacts.
    bool inContactPass() const { return isActiveAndEnabled() && !destroyed(); }

    void OnEnable() override;

protected:
    Collider();

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;       // creation order: pairs and events are ordered by it
    uint32_t activation_ = 0;   // counts OnEnable: a contact from an earlier activation is over
    size_t slot_ = 0;           // index in the world's list
    uint32_t liveIndex_ = 0;    // index among the colliders of the current step
};

}  // namespace engine
