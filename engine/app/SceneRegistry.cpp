/*
 * Swaps whole scenes by running a registered builder on a new Scene. LoadScene does so at once
 * when no frame or swap is under way; otherwise the request waits in pending_ until RunSceneFrame
 * calls ProcessPendingLoad. Both paths end in Replace, which reports success only through
 * loadedIndex_.
 */
#include "engine/app/SceneRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

#include <exception>
#include <utility>
#include <vector>

namespace engine {

namespace {
SceneRegistry*& CurrentSlot() {
    static SceneRegistry* current = nullptr;
    return current;
}
}  // namespace

// Registries form a stack: the end of the newest makes the one before it current again, which
// relies on newest-first destruction.
SceneRegistry::SceneRegistry() : previous_(CurrentSlot()) { CurrentSlot() = this; }

SceneRegistry::~SceneRegistry() {
    Unload();
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

SceneRegistry* SceneRegistry::Current() { return CurrentSlot(); }

// A count shared by all registries, raised by RunSceneFrame while a scene runs its frame. Being a
// count, it stays above zero when an inner frame ends inside an outer one.
int& SceneRegistry::FramesRunning() {
    static int running = 0;
    return running;
}

bool SceneRegistry::Register(int buildIndex, Builder build) {
    if (buildIndex < 0 || !build) {
        Log::Error("SceneRegistry: scene {} refused ({})", buildIndex, buildIndex < 0 ? "negative index" : "no builder");
        return false;
    }
    builders_[buildIndex] = std::move(build);
    return true;
}

bool SceneRegistry::Contains(int buildIndex) const { return builders_.count(buildIndex) != 0; }

bool SceneRegistry::LoadScene(int buildIndex) {
    if (!Contains(buildIndex)) {
        Log::Error("SceneRegistry: no scene of build index {}", buildIndex);
        return false;
    }
    // replacing_ covers calls from a builder or a teardown callback, where a nested Replace would
    // swap scene_ halfway through the outer one. True then means accepted, not yet loaded.
    if (FramesRunning() > 0 || replacing_) {
        Log::Warn("SceneRegistry: scene {} asked for during a frame; loaded after it", buildIndex);
        LoadSceneAsync(buildIndex);
        return true;
    }
    pending_.reset();
    Replace(buildIndex);
    return true;
}

std::shared_ptr<const AsyncOperation> SceneRegistry::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex_ = buildIndex;
    if (!Contains(buildIndex)) {
        Log::Error("SceneRegistry: no scene of build index {} to load", buildIndex);
        operation->Finish("no scene of build index " + std::to_string(buildIndex));
        return operation;
    }
    if (pending_) pending_->Finish("overtaken by the load of scene " + std::to_string(buildIndex));
    pending_ = operation;
    return operation;
}

bool SceneRegistry::ProcessPendingLoad() {
    // A builder that runs frames itself gets here in the middle of Replace; the request stays
    // pending until a later call.
    if (!pending_ || replacing_) return false;
    // Emptying the slot first lets the builder ask for another scene: its request is kept for the
    // next call and does not mark this operation as overtaken.
    std::shared_ptr<AsyncOperation> operation = std::exchange(pending_, nullptr);
    Replace(operation->buildIndex_);
    operation->Finish(loadedIndex_ == operation->buildIndex_ ? std::string()
                                                              : "the scene of build index " +
                                                                    std::to_string(operation->buildIndex_) +
                                                                    " failed to build");
    return true;
}

void SceneRegistry::Replace(int buildIndex) {
    replacing_ = true;
    auto fresh = std::make_unique<Scene>();
    // The objects marked to survive move out before the old scene goes; the rest of it goes
    // first, as ever, so that its managers' teardown cannot touch the new ones.
    std::vector<Ref<GameObject>> survivors;
    if (scene_) {
        const std::vector<GameObject*> roots = scene_->SurvivingRoots();
        for (GameObject* root : roots) survivors.emplace_back(root);
        scene_->MoveRootsTo(roots, *fresh);
        // Teardown callbacks must find the old scene as the current one, not the fresh one.
        Scene::SetCurrent(scene_.get());
    }
    scene_.reset();
    loadedIndex_ = -1;
    Scene::SetCurrent(fresh.get());
    try {
        builders_.at(buildIndex)(*fresh);
        fresh->NotifyLoaded();
        // Set last, so a throw from the builder or from NotifyLoaded leaves -1. Register refuses
        // negative indices, so -1 can't be mistaken for success below.
        loadedIndex_ = buildIndex;
    } catch (const std::exception& e) {
        Log::Error("SceneRegistry: building scene {} failed: {}", buildIndex, e.what());
    } catch (...) {
        Log::Error("SceneRegistry: building scene {} failed", buildIndex);
    }
    if (loadedIndex_ != buildIndex) {
        // What was half built goes with its callbacks; what survived the old scene stays.
        auto empty = std::make_unique<Scene>();
        std::vector<GameObject*> carried;
        // The failed builder may have destroyed some survivors; their Refs then read none and are
        // left out.
        for (const Ref<GameObject>& survivor : survivors)
            if (GameObject* o = survivor.get()) carried.push_back(o);
        fresh->MoveRootsTo(carried, *empty);
        // The half-built scene is current during its own teardown, as the old scene was.
        Scene::SetCurrent(fresh.get());
        fresh.reset();
        fresh = std::move(empty);
    }
    scene_ = std::move(fresh);
    Scene::SetCurrent(scene_.get());
    if (loadedIndex_ == buildIndex) Log::Info("scene {} loaded", buildIndex);
    replacing_ = false;
}

void SceneRegistry::Unload() {
    if (pending_) pending_->Finish("unloaded before the load");
    pending_.reset();
    // Makes a LoadScene called from a teardown callback wait as pending instead of building a
    // scene inside the destruction.
    replacing_ = true;
    scene_.reset();
    replacing_ = false;
    loadedIndex_ = -1;
}

}  // namespace engine
