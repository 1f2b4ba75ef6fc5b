/*
 * Ties a collider's registration in its scene's physics world to its lifetime, and counts
 * activations to tell old contacts apart.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() {
    if (Scene* s = scene()) s->GetOrAddSystem<PhysicsWorld>().Register(this);
}

Collider::~Collider() {
    if (world_) world_->Unregister(this);
}

void Collider::OnEnable() { ++activation_; }

}  // namespace engine
