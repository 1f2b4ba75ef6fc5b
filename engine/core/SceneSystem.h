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
};

}  // namespace engine
