/*
 * Drives components from creation to release: registration, Awake and OnEnable, activity changes,
 * and destruction at the end of the frame. Destroying only sets releaseQueued_ and queues the
 * item; ReleaseDestroyed later runs the callbacks, clears the scene's raw pointers and frees the
 * memory. Callbacks can re-enter these methods, so flags are set before a callback and tested
 * again after it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace engine {

namespace {

// Lists the objects whose stored activity no longer fits, parents before children, and changes
// nothing itself. A child with activeSelf off under a parent that was just switched on stays
// inactive and is not listed.
void CollectChanged(GameObject* o, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && o->activeSelf();
    if (now != o->activeInHierarchy()) changed.push_back(o);
    Transform* t = o->transform();
    for (int i = 0; i < t->childCount(); ++i) CollectChanged(t->GetChild(i)->gameObject(), now, changed);
}

}  // namespace

// The phase lists take the component even while it is inactive or held; RunPhase skips it until it
// is live and started.
void Scene::Register(Component* c) {
    if (c->callbacks_ & kCallbackUpdate) updateList_.push_back(c);
    if (c->callbacks_ & kCallbackLateUpdate) lateUpdateList_.push_back(c);
    if (c->callbacks_ & kCallbackFixedUpdate) fixedUpdateList_.push_back(c);
    GameObject* o = c->gameObject_;
    if (o->releaseQueued_ || tearingDown_) {
        // Added to an object on its way out: it goes with the object, without callbacks.
        c->releaseQueued_ = true;
        c->MarkDestroyed();
        return;
    }
    if (buildDepth_ > 0) {
        c->held_ = true;
        heldCreation_.push_back(c);
        return;
    }
    Activate(c);
}

// Awake runs once, the first time the object is active, even for a disabled component. OnEnable
// also needs enabled_. The Transform gets neither.
void Scene::Activate(Component* c) {
    GameObject* o = c->gameObject_;
    if (c->held_ || c->releaseQueued_ || !o->activeInHierarchy_ || c == o->transform_) return;
    if (!c->awoken_) {
        // Set before the call, so an Awake that leads back here does not run twice.
        c->awoken_ = true;
        Invoke(c, &Component::Awake, "Awake");
    }
    // Everything is tested again because Awake may have disabled or destroyed the component,
    // switched its object off, or already made it live through a nested call.
    if (c->enabled_ && !c->live_ && !c->releaseQueued_ && o->activeInHierarchy_) {
        c->live_ = true;
        Invoke(c, &Component::OnEnable, "OnEnable");
        QueueStart(c);
    }
}

void Scene::Deactivate(Component* c) {
    // Only a live component gets OnDisable, which pairs each call with an earlier OnEnable.
    if (!c->live_) return;
    c->live_ = false;
    Invoke(c, &Component::OnDisable, "OnDisable");
}

void Scene::QueueStart(Component* c) {
    // started_ limits Start to once in a lifetime; startQueued_ keeps a component that is switched
    // off and on before its Start from being queued twice.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.push_back(c);
}

void Scene::RefreshActivation(GameObject* root) {
    Transform* parent = root->transform_->parent_;
    std::vector<GameObject*> changed;
    CollectChanged(root, parent ? parent->gameObject()->activeInHierarchy_ : true, changed);
    // The list holds only objects whose state is wrong, so flipping gives the right value. All
    // flags change before the first callback, so callbacks see the whole subtree up to date.
    for (GameObject* o : changed) o->activeInHierarchy_ = !o->activeInHierarchy_;
    // Callbacks may change the hierarchy again: each step acts on the state at that moment.
    for (GameObject* o : changed) {
        if (o->releaseQueued_) continue;
        // By index with the size read each time, because a callback may add components and
        // reallocate the vector.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (o->activeInHierarchy_) {
                Activate(c);
            } else {
                Deactivate(c);
                // Outside Deactivate, which returns early for a component that is not live:
                // routines of a disabled component stop here too.
                if (c->routineCount_ > 0) routines_.StopOwner(c);
            }
        }
    }
}

void Scene::RunHeldCreation() {
    std::vector<Component*> held;
    // Swapped out first, so that an Awake which instantiates something fills a new list and not
    // the one being walked.
    held.swap(heldCreation_);
    // The next build holds about as many: one allocation instead of regrowing from nothing.
    heldCreation_.reserve(held.size());
    // All holds go before the first Awake, so a callback that switches on another object of the
    // tree can wake its components. Activate then finds them live and does nothing more.
    for (Component* c : held) c->held_ = false;
    for (Component* c : held) Activate(c);
}

void Scene::MarkDestroyed(GameObject* object) {
    if (!object->releaseQueued_) {
        object->releaseQueued_ = true;
        object->Object::MarkDestroyed();
        destroyedObjects_.push_back(object);
        for (auto& owned : object->components_) {
            Component* c = owned.get();
            if (c->releaseQueued_) continue;
            c->releaseQueued_ = true;
            c->MarkDestroyed();
            if (c->routineCount_ > 0) routines_.StopOwner(c);
        }
    }
    // Also done for an object marked earlier, which is how ReleaseDestroyed finds children moved
    // under it since then.
    for (Transform* child : object->transform_->children_) MarkDestroyed(child->gameObject());
}

void Scene::DestroyObject(GameObject* object) {
    if (object && !object->releaseQueued_) MarkDestroyed(object);
}

void Scene::DestroyComponent(Component* c) {
    if (!c || c->releaseQueued_) return;
    if (c == c->gameObject_->transform_) {
        Log::Error("Destroy: the Transform of '{}' goes only with its object", c->gameObject_->name);
        return;
    }
    c->releaseQueued_ = true;
    c->MarkDestroyed();
    if (c->routineCount_ > 0) routines_.StopOwner(c);
    destroyedComponents_.push_back(c);
}

void Scene::ReleaseDestroyed() {
    if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
    std::vector<GameObject*> goneObjects;
    std::vector<Component*> goneComponents;
    // OnDisable and OnDestroy may destroy more, or move objects under what is going: repeat
    // until nothing new is queued. Memory stays until every callback has run.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        std::vector<GameObject*> objects = std::move(destroyedObjects_);
        std::vector<Component*> components = std::move(destroyedComponents_);
        destroyedObjects_.clear();
        destroyedComponents_.clear();
        for (GameObject* o : objects)
            for (size_t i = 0; i < o->components_.size(); ++i) Deactivate(o->components_[i].get());
        for (Component* c : components) Deactivate(c);
        auto destroyCallback = [](Component* c) {
            // No OnDestroy without an Awake. destroyCalled_ matters when a component and then its
            // object are destroyed in one frame: the component is reached through both lists.
            if (!c->awoken_ || c->destroyCalled_) return;
            c->destroyCalled_ = true;
            Invoke(c, &Component::OnDestroy, "OnDestroy");
        };
        for (GameObject* o : objects)
            for (size_t i = 0; i < o->components_.size(); ++i) destroyCallback(o->components_[i].get());
        for (Component* c : components) destroyCallback(c);
        goneObjects.insert(goneObjects.end(), objects.begin(), objects.end());
        goneComponents.insert(goneComponents.end(), components.begin(), components.end());
        // Objects already marked are not queued again; only newly found children are, and they
        // cause another round.
        if (destroyedObjects_.empty())
            for (GameObject* o : goneObjects) MarkDestroyed(o);  // children moved in meanwhile
    }

    // Routine frames may point into what goes: destroy them first.
    routines_.Sweep();
    auto eraseGone = [](std::vector<Component*>& list) {
        std::erase_if(list, [](const Component* c) { return c->releaseQueued_; });
    };
    // These lists hold raw pointers, so they are cleared before the components are freed.
    eraseGone(updateList_);
    eraseGone(lateUpdateList_);
    eraseGone(fixedUpdateList_);
    eraseGone(startQueue_);
    eraseGone(heldCreation_);

    for (GameObject* o : goneObjects) {
        Transform* t = o->transform_;
        if (!t->parent_) {
            // Only links from something that stays need cutting. If a parent and its child both
            // go, the parent leaves its siblings or the roots, and the child's entry disappears
            // with the parent.
            RemoveRoot(t);
        } else if (!t->parent_->gameObject()->releaseQueued_) {
            auto& siblings = t->parent_->children_;
            siblings.erase(std::find(siblings.begin(), siblings.end(), t));
        }
    }
    for (Component* c : goneComponents) {
        GameObject* o = c->gameObject_;
        if (o->releaseQueued_) continue;  // goes with its object
        std::erase_if(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // Last, because the loop above still reads releaseQueued_ through each component's object.
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->releaseQueued_; });
}

}  // namespace engine
