#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class NavMeshWorld;

// Moves its object along a path over the navmesh: `SetDestination` plans at once, and each
// frame's agents step moves it min(speed * dt, path left) along the corners. On arrival the path
// is cleared. The Transform is the agent's position: code may also move it directly, and the
// agent goes on from there towards its next corner.
//
// A disabled agent (or one on an inactive object) ignores commands and never moves; disabling
// it drops its path.
class NavMeshAgent final : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;  // metres per second; 0 or less stands still
    bool isStopped = false;  // keeps the path but does not move
    // Turns the object about the vertical axis to face each step's horizontal motion; a step
    // that moves it nowhere (or straight up or down) keeps its heading.
    bool updateRotation = false;

    // Plans a path from the agent's position to `target` (or to the nearest reachable point).
    // False, with the old path dropped, when the agent is disabled, there is no navmesh, or
    // either end is off it.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Moves the agent to `position` (put on the navmesh when there is one) and drops its path.
    // False, without moving, when disabled or when the point is far off the navmesh.
    bool Warp(Vector3 position);

    bool hasPath() const { return next_ < corners_.size(); }
    // Length of the path left: 0 without a path and on arrival.
    float remainingDistance() const;
    // The corner the agent is heading for; its own position without a path.
    Vector3 steeringTarget() const;
    // The end of the path; its own position without a path.
    Vector3 destination() const;
    // Displacement over the last agents step, per second; zero while still.
    Vector3 velocity() const { return velocity_; }
    // The corners still ahead, the next first.
    std::vector<Vector3> pathCorners() const;

    void OnDisable() override;

private:
    friend class NavMeshWorld;
    void Advance(float dt);
    void ClearPath();
    bool live() const { return isActiveAndEnabled() && !destroyed(); }

    NavMeshWorld* world_ = nullptr;
    size_t slot_ = 0;
    std::vector<Vector3> corners_;
    size_t next_ = 0;
    Vector3 velocity_;
};

}  // namespace engine
