/*
 * Builds a scene object around its Transform, attaches further components and answers the typed
 * lookups. Each lookup takes a cast function that returns null for a component of the wrong type,
 * so one untyped search serves whatever type is requested. components_ owns the components in
 * order of addition, which is also the order lookups try them. Activation and registration are
 * passed on to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr size_t kUsualComponents = 4;

}  // namespace

GameObject*& GameObject::ConstructingOwner() {
    thread_local GameObject* owner = nullptr;
    return owner;
}

GameObject::GameObject(Scene& scene, std::string objectName) : name(std::move(objectName)), scene_(&scene) {
    // Room for the Transform and the few components most objects get, without regrowing.
    components_.reserve(kUsualComponents);
    GameObject*& slot = ConstructingOwner();
    // The Transform's constructor runs with this object in the slot. The previous owner is put
    // back afterwards, so an object made inside another component's constructor leaves that outer
    // owner in place.
    GameObject* previous = std::exchange(slot, this);
    std::unique_ptr<Transform> t(new Transform());
    slot = previous;
    transform_ = t.get();
    t->gameObject_ = this;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    if (stableId_ != 0) {
        auto it = scene_->stableIds_.find(stableId_);
        // The entry goes only if it still points here; one that names another object under the
        // same number stays.
        if (it != scene_->stableIds_.end() && it->second == this) scene_->stableIds_.erase(it);
    }
    // Components go in reverse order of addition; the Transform, made first, goes last.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->callbacks_ = callbacks;
    components_.push_back(std::move(component));
    // Registration comes last, when the component already has its owner, its callbacks value and
    // its place in the list.
    scene_->Register(c);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    scene_->RefreshActivation(this);
}

void* GameObject::FindComponent(CastFn cast) const {
    for (const auto& c : components_) {
        if (c->releaseQueued_) continue;
        if (void* p = cast(c.get())) return p;
    }
    return nullptr;
}

void GameObject::FindComponents(CastFn cast, std::vector<void*>& out) const {
    for (const auto& c : components_) {
        if (c->releaseQueued_) continue;
        if (void* p = cast(c.get())) out.push_back(p);
    }
}

void* GameObject::FindComponentInChildren(CastFn cast, bool includeInactive) const {
    if (releaseQueued_ || (!includeInactive && !activeInHierarchy_)) return nullptr;
    if (void* p = FindComponent(cast)) return p;
    for (Transform* child : transform_->children_)
        if (void* p = child->gameObject()->FindComponentInChildren(cast, includeInactive)) return p;
    return nullptr;
}

void GameObject::FindComponentsInChildren(CastFn cast, bool includeInactive, std::vector<void*>& out) const {
    if (releaseQueued_ || (!includeInactive && !activeInHierarchy_)) return;
    FindComponents(cast, out);
    for (Transform* child : transform_->children_)
        child->gameObject()->FindComponentsInChildren(cast, includeInactive, out);
}

void* GameObject::FindComponentInParent(CastFn cast, bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* o = t->gameObject();
        // An inactive ancestor is passed over but the climb goes on, whereas the downward searches
        // drop the whole subtree below such an object.
        if (o->releaseQueued_ || (!includeInactive && !o->activeInHierarchy_)) continue;
        if (void* p = o->FindComponent(cast)) return p;
    }
    return nullptr;
}

}  // namespace engine

