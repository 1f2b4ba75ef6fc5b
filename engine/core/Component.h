#pragma once

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;

// A behaviour attached to a GameObject. Override the callbacks you need:
// - Awake once, when the object is first active in the hierarchy (for objects built by a
//   template: after the whole tree is built, parented and posed);
// - OnEnable / OnDisable whenever the component becomes active and enabled / stops being so;
// - Start once, in the frame step before the component's first FixedUpdate or Update;
// - FixedUpdate each physics step, Update each frame, LateUpdate after every Update;
// - OnTriggerEnter/Stay/Exit from the physics (also on disabled components);
// - OnMouseDown when the primary pointer goes down over the object's collider (engine/input);
// - OnDestroy when the object or component is released at the end of the frame.
// Inactive objects and disabled components get no Start, FixedUpdate, Update or LateUpdate.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and its OnEnable has run.
    bool isActiveAndEnabled() const { return live_; }

    bool CompareTag(std::string_view tag) const;

    // Class name without namespace (for tools: "Transform", "ManagerData").
    std::string TypeName() const;

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Runs `routine` at once up to its first wait, then from the frame step. It ends when it
    // returns, when stopped, when this component is destroyed or its object deactivated.
    // On an inactive object the routine does not start and the handle is empty.
    RoutineHandle StartRoutine(Routine routine);
    // Stops a routine this component started (others' handles are ignored).
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnMouseDown() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and no OnDisable since
    bool started_ = false;
    bool startQueued_ = false;
    bool held_ = false;           // built by a template still being instantiated
    bool releaseQueued_ = false;  // destroyed: no more callbacks, released at the frame's end
    bool destroyCalled_ = false;
    uint8_t callbacks_ = 0;  // ComponentCallback bits
    int routineCount_ = 0;
};

}  // namespace engine

#include "engine/core/GameObject.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
