#pragma once

#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

// Owns a tree of GameObjects and runs their frame. The newest scene made is the current one
// (`Scene::Current()`); a test makes a fresh Scene (and calls `Time::Reset()`), and destroying
// the scene runs OnDisable and OnDestroy for everything in it, so managers clear their instance.
//
// One frame (`RunFrame`), in this order: the physics steps the accumulator owes, each running
// FixedUpdate, then the systems' PhysicsStep, then routines waiting for a physics step; Start of
// new components; Update in creation order; routines waiting on game time, real time, the next
// frame or another routine; the systems' AgentsStep; LateUpdate and end-of-frame routines;
// destroyed objects and components released.
class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    static Scene* Current();
    static void SetCurrent(Scene* scene);

    // A new active object at the root (or at the origin of `parent`). It has its Transform.
    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);

    // Runs a template here; see Instantiate.h. `pose` is a world position and rotation.
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr,
                            std::optional<std::pair<Vector3, Quaternion>> pose = std::nullopt);

    // An active object by name, or by a "/"-separated path of names from a root object
    // ("Canvas/Panel/Button", a leading "/" allowed). Depth first, roots in creation order.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    // Root transforms in order, inactive ones and those destroyed this frame included.
    const std::vector<Transform*>& roots() const { return roots_; }
    // Objects held, including those destroyed this frame and not yet released.
    size_t objectCount() const { return objects_.size(); }

    void RunFrame(float unscaledDeltaTime);

    template <typename T, typename... Args>
    T& AddSystem(Args&&... args) {
        static_assert(std::is_base_of_v<SceneSystem, T>);
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *made;
        systems_.push_back(std::move(made));
        return ref;
    }
    template <typename T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    // The scene's T, made from `args` if it has none yet.
    template <typename T, typename... Args>
    T& GetOrAddSystem(Args&&... args) {
        if (T* t = GetSystem<T>()) return *t;
        return AddSystem<T>(std::forward<Args>(args)...);
    }
    // Tells the systems that the scene's objects are built.
    void NotifyLoaded();

    // The roots marked by DontDestroyOnLoad that are not destroyed, in root order.
    std::vector<GameObject*> SurvivingRoots() const;
    // Moves root objects of this scene, with their trees, into `to` (between frames): they keep
    // their components' state and routines and get no callbacks; their colliders and agents join
    // `to`'s systems. They come after `to`'s roots and objects in every order. What is not a live
    // root of this scene is skipped.
    void MoveRootsTo(const std::vector<GameObject*>& roots, Scene& to);

    RoutineScheduler& routines() { return routines_; }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend void Destroy(GameObject*);
    friend void Destroy(Component*);

    // Lifecycle plumbing used by GameObject, Component and Transform.
    void Register(Component* c);
    void Activate(Component* c);
    void Deactivate(Component* c);
    void QueueStart(Component* c);
    // Recomputes activeInHierarchy below `root` and runs the callbacks of what changed.
    void RefreshActivation(GameObject* root);
    void DestroyObject(GameObject* object);
    void DestroyComponent(Component* component);
    void MarkDestroyed(GameObject* object);
    void ReleaseDestroyed();
    void RunHeldCreation();
    void RemoveRoot(Transform* t);

    void RunFixedStep(float dt);
    void RunStarts();
    void RunPhase(std::vector<Component*>& list, void (Component::*callback)(), const char* what);

    // Objects by the stable identifier they were given (GameObject::stableId); declared before the
    // objects so that it outlives them.
    std::unordered_map<int, const GameObject*> stableIds_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> fixedUpdateList_;
    std::vector<Component*> startQueue_;
    std::vector<Component*> heldCreation_;
    std::vector<GameObject*> destroyedObjects_;
    std::vector<Component*> destroyedComponents_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    RoutineScheduler routines_;
    int buildDepth_ = 0;  // templates being built: creation callbacks held
    bool tearingDown_ = false;
};

}  // namespace engine
