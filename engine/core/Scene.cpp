/*
 * Creates a scene's objects, finds them by name, path or tag, and closes the scene down. objects_
 * owns the objects, while roots_ points at the Transforms without a parent and is where the
 * searches start. A scene makes itself current on construction. Destruction ends the routines
 * first, then destroys the objects in passes, then drops the systems, which therefore outlast the
 * objects.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace engine {

namespace {

Scene*& CurrentSlot() {
    static Scene* current = nullptr;
    return current;
}

bool Findable(const Transform* t) {
    const GameObject* o = t->gameObject();
    return o->activeInHierarchy() && !o->destroyed();
}

// Tests an object before its children. One that is inactive or destroyed hides its whole subtree,
// so its descendants are not tried.
template <typename Match>
GameObject* FirstActive(const Transform* t, Match& match) {
    if (!Findable(t)) return nullptr;
    if (match(t->gameObject())) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FirstActive(t->GetChild(i), match)) return found;
    return nullptr;
}

template <typename Match>
void AllActive(const Transform* t, Match& match, std::vector<GameObject*>& out) {
    if (!Findable(t)) return;
    if (match(t->gameObject())) out.push_back(t->gameObject());
    for (int i = 0; i < t->childCount(); ++i) AllActive(t->GetChild(i), match, out);
}

// Matches segments[at] against this object and the next segment against its children, so `at` must
// be a valid index. Siblings may share a name: if the first "b" under "a" has no "c", the search
// for "a/b/c" goes on to the second "b".
GameObject* FindActivePath(const Transform* t, const std::vector<std::string_view>& segments, size_t at) {
    if (!Findable(t) || t->gameObject()->name != segments[at]) return nullptr;
    if (at + 1 == segments.size()) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (GameObject* found = FindActivePath(t->GetChild(i), segments, at + 1)) return found;
    return nullptr;
}

}  // namespace

Scene::Scene() { CurrentSlot() = this; }

Scene::~Scene() {
    tearingDown_ = true;
    routines_.StopAll();
    routines_.Sweep();
    // OnDestroy may make or destroy objects; go round until nothing is left, within reason.
    for (int pass = 0; pass < 16 && !objects_.empty(); ++pass) {
        for (auto& o : objects_) DestroyObject(o.get());
        ReleaseDestroyed();
    }
    if (!objects_.empty()) {
        Log::Error("Scene: objects still made while the scene closes; released without callbacks");
        // The last callbacks may have started routines. They are ended while their owners still
        // exist, since stopping one lowers its owner's count.
        routines_.StopAll();
        routines_.Sweep();
        objects_.clear();
    }
    systems_.clear();
    // If another scene has become current meanwhile, it stays so.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

Scene* Scene::Current() { return CurrentSlot(); }

void Scene::SetCurrent(Scene* scene) { CurrentSlot() = scene; }

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->gameObject()->scene() != this) {
        Log::Error("CreateObject: the parent of '{}' is in another scene; made at the root", name);
        parent = nullptr;
    }
    std::unique_ptr<GameObject> made(new GameObject(*this, std::move(name)));
    GameObject* object = made.get();
    objects_.push_back(std::move(made));
    Transform* t = object->transform();
    t->parent_ = parent;
    if (parent) {
        parent->children_.push_back(t);
        // An object made under an inactive parent starts inactive in the hierarchy, though its own
        // flag is on.
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
        // Made under an object already destroyed: it goes with it.
        if (parent->gameObject()->releaseQueued_) MarkDestroyed(object);
    } else {
        roots_.push_back(t);
    }
    return object;
}

void Scene::RemoveRoot(Transform* t) {
    auto it = std::find(roots_.begin(), roots_.end(), t);
    if (it != roots_.end()) roots_.erase(it);
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    // A lone "/" is empty by now and finds nothing.
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.find('/') == std::string_view::npos) {
        auto match = [&](const GameObject* o) { return o->name == nameOrPath; };
        for (const Transform* r : roots_)
            if (GameObject* found = FirstActive(r, match)) return found;
        return nullptr;
    }
    auto segments = SplitObjectPath(nameOrPath);
    // A path has to begin at a root, whereas a single name matches at any depth.
    for (const Transform* r : roots_)
        if (GameObject* found = FindActivePath(r, segments, 0)) return found;
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto match = [&](const GameObject* o) { return o->tag == tag; };
    for (const Transform* r : roots_)
        if (GameObject* found = FirstActive(r, match)) return found;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    auto match = [&](const GameObject* o) { return o->tag == tag; };
    for (const Transform* r : roots_) AllActive(r, match, out);
    return out;
}

void Scene::NotifyLoaded() {
    // The size is read again on each round, so a system added during these calls is told too, and
    // indexing stays valid when the vector grows.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnSceneLoaded(*this);
}

}  // namespace engine
