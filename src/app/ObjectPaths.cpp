/*
 * Translates between scene objects and the names scripts use for them. PathOf climbs the parent
 * links and writes the names root first. ResolveObject goes the other way: text with a slash is
 * followed down from the roots by ByPath, while a bare name is searched for through the whole tree
 * by CollectByName.
 */
#include "app/ObjectPaths.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

using engine::GameObject;
using engine::Transform;

std::string PathOf(const GameObject& object) {
    std::vector<const Transform*> chain;
    for (const Transform* t = object.transform(); t; t = t->parent()) chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path += "/" + (*it)->gameObject()->name;
    return path;
}

namespace {

void CollectByName(Transform* t, std::string_view name, std::vector<GameObject*>& active,
                   std::vector<GameObject*>& all) {
    GameObject* g = t->gameObject();
    if (g->name == name) {
        all.push_back(g);
        if (g->activeInHierarchy()) active.push_back(g);
    }
    for (int i = 0; i < t->childCount(); ++i) CollectByName(t->GetChild(i), name, active, all);
}

GameObject* ByPath(const engine::Scene& scene, std::string_view path) {
    // A leading slash still matters: "/Menu" comes here and matches only a root, while "Menu" is
    // searched for at any depth.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* root : scene.roots()) {
        if (root->gameObject()->name != rootName) continue;
        if (slash == std::string_view::npos) return root->gameObject();
        // Root names may repeat, so a root lacking the rest of the path does not end the search.
        if (Transform* t = root->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

}  // namespace

GameObject* ResolveObject(const engine::Scene& scene, std::string_view path, std::string& error) {
    if (path.empty()) {
        error = "no path given";
        return nullptr;
    }
    if (path.find('/') != std::string_view::npos) {
        if (GameObject* g = ByPath(scene, path)) return g;
        error = "no object at " + std::string(path);
        return nullptr;
    }
    std::vector<GameObject*> active, all;
    for (Transform* root : scene.roots()) CollectByName(root, path, active, all);
    // Inactive namesakes do not make a name ambiguous: one active and two inactive matches give
    // the active one, but two inactive matches alone are an error.
    const auto& pool = active.empty() ? all : active;
    if (pool.size() == 1) return pool.front();
    error = pool.empty() ? "no object named " + std::string(path)
                         : "the name " + std::string(path) + " is not unique; give its path";
    return nullptr;
}
