/*
 * Builds an object tree from a template in a scene, then parents and poses it before its creation
 * callbacks run. The free functions pick the scene, the parent's if there is one and the current
 * one otherwise, and pass on to the member function. A build raises buildDepth_, which makes
 * Register hold new components back until RunHeldCreation. Failures are logged and give nullptr.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

#include <exception>

namespace engine {

GameObject* Scene::Instantiate(const Template& tmpl, Transform* parent,
                               std::optional<std::pair<Vector3, Quaternion>> pose) {
    if (!tmpl) {
        Log::Error("Instantiate: the template is empty");
        return nullptr;
    }
    if (parent && parent->gameObject()->scene() != this) {
        Log::Error("Instantiate: the parent of '{}' is in another scene", tmpl.name());
        return nullptr;
    }
    // On failure, everything from this index on counts as made by the build and is destroyed.
    const size_t before = objects_.size();
    GameObject* root = nullptr;
    ++buildDepth_;
    try {
        root = tmpl.BuildIn(*this);
    } catch (const std::exception& e) {
        Log::Error("Instantiate '{}': the template failed: {}", tmpl.name(), e.what());
        root = nullptr;
    } catch (...) {
        Log::Error("Instantiate '{}': the template failed", tmpl.name());
        root = nullptr;
    }
    // Reached after a caught exception too, so the depth stays balanced. The new components keep
    // held_ set, so the SetParent below cannot wake them.
    --buildDepth_;
    if (root && root->scene() != this) {
        Log::Error("Instantiate '{}': the template built in another scene", tmpl.name());
        root = nullptr;
    }
    if (!root) {
        // Leave nothing half-built behind: what it made goes, before any callback ran.
        for (size_t i = before; i < objects_.size(); ++i) DestroyObject(objects_[i].get());
        // Needed after a failure as well: it empties heldCreation_, and Activate skips the
        // components just marked destroyed.
        if (buildDepth_ == 0) RunHeldCreation();
        return nullptr;
    }
    Transform* t = root->transform();
    if (parent) t->SetParent(parent, false);
    // The pose is in world space, so it must follow the parenting: under an unrotated, unscaled
    // parent at x = 10, a pose at x = 12 becomes local x = 2.
    if (pose) t->SetPositionAndRotation(pose->first, pose->second);
    // A template that instantiates another one inside its build leaves this to the outermost call.
    if (buildDepth_ == 0) RunHeldCreation();
    return root;
}

GameObject* Instantiate(const Template& tmpl, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Current();
    if (!scene) {
        Log::Error("Instantiate: there is no scene");
        return nullptr;
    }
    return scene->Instantiate(tmpl, parent);
}

GameObject* Instantiate(const Template& tmpl, Transform* parent, Vector3 position, Quaternion rotation) {
    Scene* scene = parent ? parent->gameObject()->scene() : Scene::Current();
    if (!scene) {
        Log::Error("Instantiate: there is no scene");
        return nullptr;
    }
    return scene->Instantiate(tmpl, parent, std::make_pair(position, rotation));
}

GameObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation) {
    return Instantiate(tmpl, nullptr, position, rotation);
}

}  // namespace engine
