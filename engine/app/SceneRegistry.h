#pragma once

#include "engine/app/AsyncOperation.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

class Scene;

// The scenes of the application by build index, and the one loaded now (which it owns and makes
// the current scene). The newest registry made is the process's (`Current()`), so components
// can ask it for a load.
//
//     registry.Register(0, BuildLoadingScene);
//     registry.Register(1, BuildGameScene);
//     registry.LoadScene(0);                 // start-up
//     ... SceneRegistry::Current()->LoadSceneAsync(1);   // from a callback
//
// A load replaces the loaded scene: the old one is torn down first (its OnDisable and OnDestroy
// run, so its managers' instances read none), then the new one is built in a fresh Scene. A
// builder that throws leaves an empty scene loaded, so frames go on; the error is logged.
// Roots marked with DontDestroyOnLoad are the exception: before the teardown they move into the
// fresh scene whole (no callbacks), ahead of what the builder makes, and they stay there if the
// build fails. They are torn down with the scene by Unload (and so by the registry's end).
class SceneRegistry {
public:
    // Builds a scene's objects into `scene`, which is already the current scene.
    using Builder = std::function<void(Scene& scene)>;

    SceneRegistry();
    // Unloads its scene.
    ~SceneRegistry();
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;

    // The newest registry alive, or none.
    static SceneRegistry* Current();

    // Refuses (false, logged) a negative index or an empty builder; replaces an earlier builder.
    bool Register(int buildIndex, Builder build);
    bool Contains(int buildIndex) const;

    // Replaces the loaded scene with a fresh build of `buildIndex` at once. Meant for start-up,
    // outside any frame; asked during a frame it is taken as LoadSceneAsync, since tearing down
    // the scene that runs the callback would pull the floor from under it. False (logged) for an
    // unknown index, and the loaded scene stays.
    bool LoadScene(int buildIndex);

    // Asks for `buildIndex` to replace the loaded scene at the next point between frames (the
    // frame driver calls ProcessPendingLoad after each frame). Safe from any callback. An
    // unknown index is refused: the operation is done at once with an error and nothing
    // changes. A later request before that point overtakes this one, which then ends with an
    // error.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(int buildIndex);

    // Carries out the pending load, if any. Answers whether a scene was (re)built.
    bool ProcessPendingLoad();
    bool loadPending() const { return pending_ != nullptr; }

    // The loaded scene (none before the first load or after Unload).
    Scene* loadedScene() const { return scene_.get(); }
    // The build index of the loaded scene; -1 when none is loaded or its build failed.
    int loadedBuildIndex() const { return loadedIndex_; }

    // Tears down the loaded scene; a pending request is dropped.
    void Unload();

private:
    friend void RunSceneFrame(float unscaledDeltaTime);

    void Replace(int buildIndex);
    static int& FramesRunning();

    std::map<int, Builder> builders_;
    std::unique_ptr<Scene> scene_;
    int loadedIndex_ = -1;
    std::shared_ptr<AsyncOperation> pending_;
    bool replacing_ = false;
    SceneRegistry* previous_ = nullptr;
};

}  // namespace engine
