#pragma once

namespace engine {

class Scene;

// A system another engine folder adds to a scene (physics, navigation). The scene calls it at
// its points of the frame: `PhysicsStep` in each physics step after the FixedUpdate callbacks
// (contacts), `AgentsStep` after the Update callbacks and time-waiting routines.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual void PhysicsStep(Scene& scene, float dt) {
        (void)scene;
        (void)dt;
    }
    virtual void AgentsStep(Scene& scene, float dt) {
        (void)scene;
        (void)dt;
    }
    // Once the scene's objects are built (`Scene::NotifyLoaded`).
    virtual void OnSceneLoaded(Scene& scene) { (void)scene; }
    // Objects of `from` (this system's scene) now belong to `to`: their scene() answers `to`.
    // Hand what this system keeps of them over to `to`'s system of the same kind.
    virtual void OnObjectsMoved(Scene& from, Scene& to) {
        (void)from;
        (void)to;
    }
};

}  // namespace engine
