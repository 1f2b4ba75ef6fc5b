#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"

namespace engine {

class PhysicsWorld;

// A body moved by the physics step: each step the velocity gains gravity (when `useGravity`) and
// the forces added since the last step, then the object moves by velocity times the step. A
// kinematic body is left where the game puts it and ignores forces. There is no collision
// response.
class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    Vector3 velocity;
    bool useGravity = true;
    bool isKinematic = false;

    float mass() const { return mass_; }
    // Refused (logged) unless positive and finite.
    void SetMass(float value);

    // Refused (logged) for a vector that is not finite.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForce(float x, float y, float z, ForceMode mode = ForceMode::Force) { AddForce({x, y, z}, mode); }

private:
    friend class PhysicsWorld;
    void Integrate(Vector3 gravity, float dt);

    PhysicsWorld* world_ = nullptr;
    size_t slot_ = 0;
    float mass_ = 1.0f;
    Vector3 pendingForce_;
};

}  // namespace engine
