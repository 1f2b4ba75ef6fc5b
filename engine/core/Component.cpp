/*
 * Ties a component to its object and passes activation and routines on to that object's scene,
 * which keeps the shared state. A component may have no object, so the methods check gameObject_
 * before using it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/services/Log.h"

#include <typeinfo>

namespace engine {

// The owner is taken from GameObject rather than passed in, so derived components need no
// constructor parameter for it.
Component::Component() : gameObject_(GameObject::ConstructingOwner()) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

Scene* Component::scene() const { return gameObject_ ? gameObject_->scene() : nullptr; }

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

// typeid of the dereferenced object yields the most derived class, not Component.
std::string Component::TypeName() const { return ShortTypeName(typeid(*this)); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is stored even without an object or after destruction, but no callbacks follow.
    if (!gameObject_ || releaseQueued_) return;
    Scene& s = *gameObject_->scene();
    if (value)
        s.Activate(this);
    else
        s.Deactivate(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    if (!gameObject_ || releaseQueued_ || !gameObject_->activeInHierarchy() || gameObject_->scene()->tearingDown_) {
        Log::Warn("{}: routine not started: the object is inactive or destroyed", TypeName());
        return {};  // `routine` frees the coroutine frame
    }
    return gameObject_->scene()->routines_.Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    // `this` goes along so the scheduler can tell whose routine the handle is.
    if (gameObject_) gameObject_->scene()->routines_.Stop(handle, this);
}

void Component::StopAllRoutines() {
    if (gameObject_ && routineCount_ > 0) gameObject_->scene()->routines_.StopOwner(this);
}

}  // namespace engine
