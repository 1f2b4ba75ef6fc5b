/*
 * Moves the bodies of a scene, finds which collider pairs overlap, and turns the difference from
 * the previous step into enter, stay and exit callbacks. A step merges the sorted candidate pairs
 * with contacts_ and queues events, which are sent only once contacts_ is up to date. The merge
 * and the binary searches rely on contacts_ staying sorted by collider serial, so scene moves and
 * injected contacts preserve that order. Removal leaves null holes in the lists until the next
 * step, and code running between steps must expect them.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/ShapeRaycast.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

namespace {

const char* EventName(int event) {
    static const char* const kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    return kNames[event];
}

// Pair key: the creation serials, lower first.
std::pair<uint64_t, uint64_t> Key(uint64_t a, uint64_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }

}  // namespace

PhysicsWorld::~PhysicsWorld() {
    // The scene releases its objects before its systems; this only guards odd orders.
    for (Collider* c : colliders_)
        if (c) c->world_ = nullptr;
    for (Rigidbody* b : bodies_)
        if (b) b->world_ = nullptr;
}

// Serials only grow and new colliders go at the end, so colliders_ stays in ascending serial order
// even with holes in it. slot_ records the index so that Unregister needs no search.
void PhysicsWorld::Register(Collider* c) {
    c->world_ = this;
    c->serial_ = nextSerial_++;
    c->slot_ = colliders_.size();
    colliders_.push_back(c);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (c->slot_ < colliders_.size() && colliders_[c->slot_] == c) {
        // Nulling the entry instead of erasing it keeps the slot_ of the others valid; Compact
        // closes the gap later.
        colliders_[c->slot_] = nullptr;
        ++holes_;
    }
    // Contacts must go at once, since LowerBound reads serials through their collider pointers.
    std::erase_if(contacts_, [c](const Contact& k) { return k.a == c || k.b == c; });
    c->world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody* body) {
    body->world_ = this;
    body->slot_ = bodies_.size();
    bodies_.push_back(body);
}

void PhysicsWorld::Unregister(Rigidbody* body) {
    if (body->slot_ < bodies_.size() && bodies_[body->slot_] == body) {
        bodies_[body->slot_] = nullptr;
        ++bodyHoles_;
    }
    body->world_ = nullptr;
}

void PhysicsWorld::OnObjectsMoved(Scene& from, Scene& to) {
    (void)from;
    // A component counts as moved when it already reports the new scene, so this must run after
    // that change. Holes do not match.
    auto moves = [&to](const Component* c) { return c && c->scene() == &to; };
    const bool anyCollider = std::any_of(colliders_.begin(), colliders_.end(), moves);
    const bool anyBody = std::any_of(bodies_.begin(), bodies_.end(), moves);
    if (!anyCollider && !anyBody) return;
    PhysicsWorld& into = to.GetOrAddSystem<PhysicsWorld>();
    // A contact between two that move goes on there; one with what stays ends without an exit,
    // as it does when the other is destroyed.
    std::vector<Contact> carried;
    for (const Contact& k : contacts_)
        if (moves(k.a) && moves(k.b)) carried.push_back(k);
    // This comes before the registration below, which gives the moved colliders new serials and
    // would break the sort order here.
    std::erase_if(contacts_, [&](const Contact& k) { return moves(k.a) || moves(k.b); });
    // In creation order: their new serials keep their order, so the carried pairs stay sorted.
    for (Collider*& c : colliders_) {
        if (!moves(c)) continue;
        Collider* moved = std::exchange(c, nullptr);
        ++holes_;
        into.Register(moved);
    }
    for (Rigidbody*& b : bodies_) {
        if (!moves(b)) continue;
        Rigidbody* moved = std::exchange(b, nullptr);
        ++bodyHoles_;
        into.Register(moved);
    }
    for (const Contact& k : carried)
        into.contacts_.insert(into.contacts_.begin() + static_cast<std::ptrdiff_t>(into.LowerBound(k.a, k.b)), k);
}

// Closes the holes while keeping the order, and rewrites slot_ to match: in {A, null, C}, C goes
// from slot 2 to slot 1. PhysicsStep dereferences entries without a null check, so it has to call
// this first.
void PhysicsWorld::Compact() {
    if (holes_ > 0) {
        std::erase(colliders_, nullptr);
        for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->slot_ = i;
        holes_ = 0;
    }
    if (bodyHoles_ > 0) {
        std::erase(bodies_, nullptr);
        for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->slot_ = i;
        bodyHoles_ = 0;
    }
}

// A contact holds only while both colliders take part and both still have the activation_ recorded
// with it. A changed activation_ makes it stale even if both colliders are live again.
bool PhysicsWorld::Current(const Contact& c) const {
    return c.a->inContactPass() && c.b->inContactPass() && c.a->activation_ == c.activationA &&
           c.b->activation_ == c.activationB;
}

// Accepts the two colliders in either order. With contacts (1,2), (1,5), (3,4), serials 5 and 1
// give index 1, while 2 and 3 give index 2, an insertion point. Callers must still check that the
// entry there is their pair.
size_t PhysicsWorld::LowerBound(const Collider* a, const Collider* b) const {
    const auto key = Key(a->serial_, b->serial_);
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key, [](const Contact& c, const auto& k) {
        return std::pair{c.a->serial_, c.b->serial_} < k;
    });
    return static_cast<size_t>(it - contacts_.begin());
}

size_t PhysicsWorld::contactCount() const {
    return static_cast<size_t>(std::count_if(contacts_.begin(), contacts_.end(), [this](const Contact& c) { return Current(c); }));
}

bool PhysicsWorld::IsTouching(const Collider& a, const Collider& b) const {
    if (&a == &b || a.world_ != this || b.world_ != this) return false;
    const size_t at = LowerBound(&a, &b);
    if (at == contacts_.size()) return false;
    const Contact& c = contacts_[at];
    return Key(a.serial_, b.serial_) == std::pair{c.a->serial_, c.b->serial_} && Current(c);
}

void PhysicsWorld::PhysicsStep(Scene& scene, float dt) {
    (void)scene;
    Compact();
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(gravity, dt);

    live_.clear();
    shapes_.clear();
    boxes_.clear();
    for (Collider* c : colliders_) {
        if (!c->inContactPass()) continue;
        // live_, shapes_ and boxes_ share this index; the candidate pairs and listenerRange_ use
        // it too.
        c->liveIndex_ = static_cast<uint32_t>(live_.size());
        live_.push_back(c);
        shapes_.push_back(c->WorldShape());
        boxes_.push_back(shapes_.back().WorldBounds());
    }
    grid_.FindPairs(boxes_, candidates_);

    // `live_` is in creation order and the candidates are sorted, so what touches now comes out
    // in pair order, as `contacts_` is kept; merge the two.
    next_.clear();
    events_.clear();
    size_t old = 0;
    // Settles a known contact that this step's overlaps did not confirm: a held one goes on with a
    // stay, another ends with an exit.
    auto settleOld = [&](const Contact& c) {
        if (!Current(c)) return;  // disabled, deactivated, destroyed or re-enabled: no exit
        if (c.held) {
            next_.push_back(c);
            events_.push_back({Event::Stay, c.a, c.b});
        } else {
            events_.push_back({Event::Exit, c.a, c.b});
        }
    };
    for (const IndexPair& p : candidates_) {
        Collider* a = live_[p.first];
        Collider* b = live_[p.second];
        if (!a->isTrigger && !b->isTrigger) continue;
        if (!Overlaps(shapes_[p.first], shapes_[p.second])) continue;
        const auto key = std::pair{a->serial_, b->serial_};
        // Known pairs that sort before this one were not confirmed. With contacts (1,2) and (1,5)
        // and only (1,3) overlapping now, (1,2) is settled, (1,3) enters, and the loop after this
        // one settles (1,5).
        while (old < contacts_.size() && std::pair{contacts_[old].a->serial_, contacts_[old].b->serial_} < key)
            settleOld(contacts_[old++]);
        if (old < contacts_.size() && contacts_[old].a == a && contacts_[old].b == b && Current(contacts_[old])) {
            // The old record is kept as it is, so an injected pair that also overlaps does not
            // lose held when the shapes part.
            next_.push_back(contacts_[old++]);
            events_.push_back({Event::Stay, a, b});
            continue;
        }
        // A stale record of the same pair is skipped without an exit, and the pair enters afresh
        // with the current activations.
        if (old < contacts_.size() && contacts_[old].a == a && contacts_[old].b == b) ++old;  // stale
        next_.push_back({a, b, a->activation_, b->activation_, false});
        events_.push_back({Event::Enter, a, b});
    }
    while (old < contacts_.size()) settleOld(contacts_[old++]);
    // Swapped before the callbacks run, so IsTouching and injections made from a callback work on
    // this step's contacts, while the loop below walks events_, which injections leave alone.
    contacts_.swap(next_);

    listeners_.clear();
    listenerRange_.assign(live_.size(), {UINT32_MAX, 0});
    for (size_t i = 0; i < events_.size(); ++i) Deliver(events_[i].event, events_[i].a, events_[i].b, true);
}

void PhysicsWorld::Deliver(Event event, Collider* a, Collider* b, bool fromStep) {
    // An earlier callback of this step may have switched one off: it hears no more.
    if (!a->inContactPass() || !b->inContactPass()) return;
    if (fromStep) {
        SendFromStep(event, *a, *b);
        SendFromStep(event, *b, *a);
    } else {
        SendNow(event, a->gameObject(), *b);
        SendNow(event, b->gameObject(), *a);
    }
}

void PhysicsWorld::SendNow(Event event, GameObject* to, Collider& other) {
    const std::vector<Component*> listeners = to->GetComponents<Component>();
    Send(event, listeners.data(), listeners.size(), other);
}

void PhysicsWorld::SendFromStep(Event event, Collider& to, Collider& other) {
    auto& range = listenerRange_[to.liveIndex_];
    // Gathered on the collider's first event and appended to the shared list: a first collider
    // with three components gets (0, 3), the next with two gets (3, 2).
    if (range.first == UINT32_MAX) {
        const std::vector<Component*> found = to.gameObject()->GetComponents<Component>();
        range = {static_cast<uint32_t>(listeners_.size()), static_cast<uint32_t>(found.size())};
        listeners_.insert(listeners_.end(), found.begin(), found.end());
    }
    const auto [start, count] = range;
    for (uint32_t i = 0; i < count; ++i) Send(event, &listeners_[start + i], 1, other);
}

void PhysicsWorld::Send(Event event, Component* const* listeners, size_t count, Collider& other) {
    for (size_t i = 0; i < count; ++i) {
        Component* c = listeners[i];
        if (c->destroyed()) continue;
        try {
            switch (event) {
                case Event::Enter: c->OnTriggerEnter(other); break;
                case Event::Stay: c->OnTriggerStay(other); break;
                case Event::Exit: c->OnTriggerExit(other); break;
            }
        } catch (const std::exception& e) {
            Log::Error("{}.{} failed: {}", c->TypeName(), EventName(static_cast<int>(event)), e.what());
        } catch (...) {
            Log::Error("{}.{} failed", c->TypeName(), EventName(static_cast<int>(event)));
        }
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance) const {
    std::optional<RaycastHit> nearest;
    for (Collider* c : colliders_) {
        if (!c || !c->inContactPass()) continue;
        const std::optional<float> t = RaycastShape(ray, c->WorldShape());
        // A tie keeps the hit already found, which is the earlier made because colliders_ is in
        // creation order.
        if (!t || *t > maxDistance || (nearest && *t >= nearest->distance)) continue;
        nearest = RaycastHit{c, ray.GetPoint(*t), *t};
    }
    return nearest;
}

bool PhysicsWorld::InjectContactEnter(Collider& a, Collider& b) {
    if (&a == &b || a.world_ != this || b.world_ != this || !a.inContactPass() || !b.inContactPass() ||
        (!a.isTrigger && !b.isTrigger)) {
        Log::Warn("InjectContactEnter: refused; both colliders must be live in this scene and one a trigger");
        return false;
    }
    Collider* first = a.serial_ < b.serial_ ? &a : &b;
    Collider* second = first == &a ? &b : &a;
    const size_t at = LowerBound(first, second);
    if (at < contacts_.size() && contacts_[at].a == first && contacts_[at].b == second) {
        if (Current(contacts_[at])) {
            contacts_[at].held = true;
            return true;
        }
        contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(at));
    }
    contacts_.insert(contacts_.begin() + static_cast<std::ptrdiff_t>(at),
                     Contact{first, second, first->activation_, second->activation_, true});
    // Sent last, because a callback may change contacts_ and make the position in at invalid.
    Deliver(Event::Enter, first, second, false);
    return true;
}

bool PhysicsWorld::InjectContactExit(Collider& a, Collider& b) {
    if (&a != &b && a.world_ == this && b.world_ == this) {
        Collider* first = a.serial_ < b.serial_ ? &a : &b;
        Collider* second = first == &a ? &b : &a;
        const size_t at = LowerBound(first, second);
        if (at < contacts_.size() && contacts_[at].a == first && contacts_[at].b == second && Current(contacts_[at])) {
            // Erased before the exit is sent, so callbacks already see the pair apart. If the
            // shapes do overlap, the next step finds the pair again and sends a new enter.
            contacts_.erase(contacts_.begin() + static_cast<std::ptrdiff_t>(at));
            Deliver(Event::Exit, first, second, false);
            return true;
        }
    }
    Log::Warn("InjectContactExit: refused; the colliders are not in contact");
    return false;
}

}  // namespace engine
