/*
 * Registers the body with the world of its scene, which calls Integrate in each step to turn the
 * forces gathered since the last one into velocity, and velocity into movement. Without a scene at
 * construction, world_ stays null and the destructor has nothing to undo.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/Log.h"

#include <cmath>

namespace engine {

namespace {

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

Rigidbody::Rigidbody() {
    if (Scene* s = scene()) s->GetOrAddSystem<PhysicsWorld>().Register(this);
}

Rigidbody::~Rigidbody() {
    if (world_) world_->Unregister(this);
}

void Rigidbody::SetMass(float value) {
    if (!std::isfinite(value) || value <= 0.0f) {
        Log::Warn("Rigidbody on '{}': mass {} refused (it must be positive)", gameObject()->name, value);
        return;
    }
    mass_ = value;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Finite(force)) {
        Log::Warn("Rigidbody on '{}': a force that is not finite was refused", gameObject()->name);
        return;
    }
    if (isKinematic) return;
    if (mode == ForceMode::Impulse)
        velocity += force / mass_;
    else
        pendingForce_ += force;
}

void Rigidbody::Integrate(Vector3 gravity, float dt) {
    const Vector3 force = pendingForce_;
    // Cleared before the early return, so forces added while the body is disabled do not pile up
    // for later.
    pendingForce_ = Vector3::zero();
    if (isKinematic || !isActiveAndEnabled() || destroyed()) return;
    if (useGravity) velocity += gravity * dt;
    velocity += force * (dt / mass_);
    if (!Finite(velocity)) {
        Log::Warn("Rigidbody on '{}': velocity was not finite; stopped", gameObject()->name);
        velocity = Vector3::zero();
        return;
    }
    // Uses the velocity just updated: from rest without gravity, a force of 10 on mass 2 with dt
    // 0.02 adds 0.1, then moves 0.002.
    Transform* t = transform();
    t->SetPosition(t->position() + velocity * dt);
}

}  // namespace engine
