#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCallbacks.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Transform;

// A scene object: a name, a tag, an active flag, a Transform and the components added to it.
// Made by `Scene::CreateObject` (or a Template) and owned by its scene.
class GameObject final : public Object {
public:
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    Transform* transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable on the components that become active;
    // deactivation runs OnDisable and ends their routines.
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // The object's identifier, the same in every run that builds the same scene: derived from its
    // path in the scene tree the first time it is asked for, and kept for the object's life (see
    // StableObjectId.cpp). Never 0; unique among the scene's objects.
    int stableId() const;

    // Makes a T (constructed from `args`; its gameObject() is already set in its constructor)
    // and attaches it. On an object active in the hierarchy it gets Awake and OnEnable at once,
    // unless a Template is being built, in which case they run when Instantiate completes.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);

    // Lookups skip components destroyed this frame. "InChildren" searches this object first,
    // then its descendants depth first; "InParent" this object, then its ancestors. Without
    // `includeInactive`, objects inactive in the hierarchy are skipped.
    template <typename T>
    T* GetComponent() const {
        return static_cast<T*>(FindComponent(&CastTo<T>));
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        return Collect<T>([&](CastFn cast, std::vector<void*>& out) { FindComponents(cast, out); });
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindComponentInChildren(&CastTo<T>, includeInactive));
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>([&](CastFn cast, std::vector<void*>& out) { FindComponentsInChildren(cast, includeInactive, out); });
    }
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindComponentInParent(&CastTo<T>, includeInactive));
    }

private:
    friend class Component;
    friend class Scene;
    friend class Transform;
    friend void DontDestroyOnLoad(GameObject* object);

    using CastFn = void* (*)(Component*);
    template <typename T>
    static void* CastTo(Component* c) {
        // A final type has no descendants, so its exact type is the only match: a type comparison,
        // far cheaper than the hierarchy walk of a cast, which lookups in wide scenes pay per component.
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    template <typename T, typename F>
    static std::vector<T*> Collect(F&& find) {
        std::vector<void*> found;
        find(&CastTo<T>, found);
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* p : found) out.push_back(static_cast<T*>(p));
        return out;
    }

    GameObject(Scene& scene, std::string name);

    void* FindComponent(CastFn cast) const;
    void FindComponents(CastFn cast, std::vector<void*>& out) const;
    void* FindComponentInChildren(CastFn cast, bool includeInactive) const;
    void FindComponentsInChildren(CastFn cast, bool includeInactive, std::vector<void*>& out) const;
    void* FindComponentInParent(CastFn cast, bool includeInactive) const;

    // Set by AddComponent around the component's construction so its constructor can reach us.
    static GameObject*& ConstructingOwner();
    void Attach(std::unique_ptr<Component> component, uint8_t callbacks);

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool releaseQueued_ = false;
    bool survivesLoad_ = false;  // DontDestroyOnLoad: a root that goes on into the next scene
    mutable int stableId_ = 0;   // 0 until first asked for
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every GameObject already has its one Transform");
    GameObject*& slot = ConstructingOwner();
    GameObject* previous = std::exchange(slot, this);
    std::unique_ptr<T> made;
    try {
        made = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
        slot = previous;
        throw;
    }
    slot = previous;
    T* raw = made.get();
    Attach(std::move(made), CallbacksOf<T>());
    return raw;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

}  // namespace engine

#include "engine/core/Transform.h"
