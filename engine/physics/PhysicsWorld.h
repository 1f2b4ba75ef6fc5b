#pragma once

#include "engine/core/SceneSystem.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/IndexPair.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/UniformGrid.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

class Collider;
class Component;
class GameObject;
class Rigidbody;

// The physics of one scene, added to it by the first collider or rigid body made there. Each
// physics step moves the rigid bodies, then finds the overlapping collider pairs (at least one a
// trigger) and sends the trigger callbacks. Contacts are kept and reported in creation order of
// the colliders: pair (a, b) with a made before b, pairs sorted by a then b; for each pair every
// component of a's object hears of b, then every component of b's object hears of a.
class PhysicsWorld final : public SceneSystem {
public:
    PhysicsWorld() = default;
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity{0.0f, -9.81f, 0.0f};

    void PhysicsStep(Scene& scene, float dt) override;
    void OnObjectsMoved(Scene& from, Scene& to) override;

    // Test hooks: a contact between two colliders without their shapes meeting. Enter sends
    // OnTriggerEnter at once (unless they already touch) and keeps the pair in contact, with a
    // stay each step, until InjectContactExit sends OnTriggerExit at once. Both colliders must
    // take part in contacts and one be a trigger, or the call is refused (logged, false).
    bool InjectContactEnter(Collider& a, Collider& b);
    bool InjectContactExit(Collider& a, Collider& b);

    // The nearest collider taking part in contacts (triggers too) that `ray` enters within
    // `maxDistance`, as the shapes are now; equal distances go to the earlier made. None when it
    // meets nothing; a collider the ray starts inside is not met.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity()) const;

    // Whether the pair is in contact as of the last step (or injection).
    bool IsTouching(const Collider& a, const Collider& b) const;
    size_t contactCount() const;
    size_t colliderCount() const { return colliders_.size() - holes_; }
    // Cell size the broadphase chose at the last step.
    float broadphaseCellSize() const { return grid_.cellSize(); }

private:
    friend class Collider;
    friend class Rigidbody;

    enum class Event { Enter, Stay, Exit };
    struct Contact {
        Collider* a;
        Collider* b;
        uint32_t activationA;
        uint32_t activationB;
        bool held;  // injected: stays without overlap
    };
    struct Pending {
        Event event;
        Collider* a;
        Collider* b;
    };

    void Register(Collider* c);
    void Unregister(Collider* c);
    void Register(Rigidbody* body);
    void Unregister(Rigidbody* body);
    void Compact();

    bool Current(const Contact& c) const;
    // Position of the pair's contact in `contacts_`, or where it would go.
    size_t LowerBound(const Collider* a, const Collider* b) const;
    // From the step, `listeners` gives each collider's components as of the step's first event
    // for it; components added by a callback hear from the next step, as in the frame's phases.
    void Deliver(Event event, Collider* a, Collider* b, bool fromStep);
    static void Send(Event event, Component* const* listeners, size_t count, Collider& other);
    void SendNow(Event event, GameObject* to, Collider& other);
    void SendFromStep(Event event, Collider& to, Collider& other);

    std::vector<Collider*> colliders_;  // creation order; null where one has gone
    std::vector<Rigidbody*> bodies_;
    size_t holes_ = 0;
    size_t bodyHoles_ = 0;
    uint64_t nextSerial_ = 1;
    std::vector<Contact> contacts_;  // sorted by the serials of (a, b)

    // Scratch of the step, kept to save allocations.
    UniformGrid grid_;
    std::vector<Collider*> live_;
    std::vector<ColliderShape> shapes_;
    std::vector<Bounds> boxes_;
    std::vector<IndexPair> candidates_;
    std::vector<Contact> next_;
    std::vector<Pending> events_;
    std::vector<Component*> listeners_;
    std::vector<std::pair<uint32_t, uint32_t>> listenerRange_;  // per live collider: start, count
};

}  // namespace engine
