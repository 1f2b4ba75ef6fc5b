/*
 * Walks an object along the corners of a planned path. SetDestination gets the corners from the
 * NavMeshWorld, and next_ marks the one being headed for; Advance spends a time step moving the
 * transform towards it and records the velocity. Corners behind next_ are done with, so the
 * distance and corner queries start from there. Without a path they answer with the agent's own
 * position, zero or an empty list.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"

#include <cmath>

namespace engine {

namespace {

// A start this close to the agent is where it stands.
constexpr float kSamePoint = 1e-4f;
// Horizontal motion shorter than this (a sliver at the end of a leg) gives no heading to turn to.
constexpr float kNoHeading = 1e-3f;

}  // namespace

NavMeshAgent::NavMeshAgent() {
    if (Scene* s = scene()) s->GetOrAddSystem<NavMeshWorld>().Register(this);
}

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Unregister(this);
}

void NavMeshAgent::OnDisable() { ClearPath(); }

void NavMeshAgent::ClearPath() {
    corners_.clear();
    next_ = 0;
    velocity_ = Vector3::zero();
}

void NavMeshAgent::ResetPath() {
    if (live()) ClearPath();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!live()) return false;
    // The old path goes before planning, so after a failed call the agent stands still instead of
    // walking on to its former goal.
    ClearPath();
    if (!world_ || !world_->built()) {
        Log::Warn("NavMeshAgent on '{}': no navmesh to plan on", gameObject()->name);
        return false;
    }
    const Vector3 here = transform()->position();
    std::optional<NavMeshPath> path = world_->CalculatePath(here, target);
    if (!path) {
        Log::Warn("NavMeshAgent on '{}': no path to ({}, {}, {})", gameObject()->name, target.x, target.y, target.z);
        return false;
    }
    corners_ = std::move(path->corners);
    // The first corner is the start: where the agent stands, unless it stood off the mesh.
    next_ = Vector3::Distance(corners_.front(), here) <= kSamePoint ? 1 : 0;
    // This still returns true: arriving at once is a success with no path left.
    if (remainingDistance() <= 0.0f) ClearPath();  // already there
    return true;
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!live()) return false;
    Vector3 to = position;
    if (world_ && world_->built()) {
        std::optional<Vector3> onMesh = world_->SamplePosition(position);
        if (!onMesh) {
            Log::Warn("NavMeshAgent on '{}': warp to ({}, {}, {}) is off the navmesh", gameObject()->name, position.x,
                      position.y, position.z);
            return false;
        }
        to = *onMesh;
    } else if (!(std::isfinite(to.x) && std::isfinite(to.y) && std::isfinite(to.z))) {
        // Without a built mesh to sample, only NaN or infinite coordinates are refused.
        return false;
    }
    transform()->SetPosition(to);
    // Reached only when the warp succeeded; a refused one leaves the current path in place.
    ClearPath();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    float left = Vector3::Distance(transform()->position(), corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) left += Vector3::Distance(corners_[i - 1], corners_[i]);
    return left;
}

Vector3 NavMeshAgent::steeringTarget() const { return hasPath() ? corners_[next_] : transform()->position(); }

Vector3 NavMeshAgent::destination() const { return hasPath() ? corners_.back() : transform()->position(); }

std::vector<Vector3> NavMeshAgent::pathCorners() const {
    if (!hasPath()) return {};
    return {corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end()};
}

void NavMeshAgent::Advance(float dt) {
    // Cleared before the early return, so a stopped or idle agent does not keep reporting its last
    // velocity.
    velocity_ = Vector3::zero();
    // Written as !(dt > 0) so that NaN is turned away as well.
    if (!live() || !hasPath() || isStopped || !(dt > 0.0f) || !(speed > 0.0f) || !std::isfinite(speed)) return;
    Transform* t = transform();
    const Vector3 start = t->position();
    Vector3 at = start;
    float budget = speed * dt;
    // One step can pass several corners. At speed 4 and dt 0.5 the budget is 2: a corner 0.5 away
    // uses part of it, and the remaining 1.5 goes halfway along a next leg of 3. A gap of zero
    // takes the first branch, so it is never divided by.
    while (budget > 0.0f && next_ < corners_.size()) {
        const Vector3 corner = corners_[next_];
        const float gap = Vector3::Distance(at, corner);
        if (gap <= budget) {
            at = corner;
            budget -= gap;
            ++next_;
        } else {
            at += (corner - at) * (budget / gap);
            budget = 0.0f;
        }
    }
    t->SetPosition(at);
    // Taken from the straight line between start and end, so it drops below speed when the step
    // rounds a bend or reaches the goal.
    velocity_ = (at - start) / dt;
    if (updateRotation) {
        // Height is left out so that the agent stays upright on slopes.
        const Vector3 heading{at.x - start.x, 0.0f, at.z - start.z};
        if (heading.magnitude() > kNoHeading) t->SetRotation(Quaternion::LookRotation(heading));
    }
    // Unlike ClearPath this keeps velocity_, so the arriving step still reports its motion; the
    // next Advance zeroes it.
    if (next_ >= corners_.size()) {
        corners_.clear();
        next_ = 0;
    }
}

}  // namespace engine
