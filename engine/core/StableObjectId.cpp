#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// The identifier comes from the object's place in the tree, not from the order of creation: a scene
// builder that adds objects elsewhere (a new panel, another manager) leaves every other object's
// identifier as it was, so data saved by an older build still finds its objects. Each level of the
// path is the name and the position among same-named siblings, so only a new same-named sibling in
// front of an object moves it. A counter in creation order would renumber everything made after any
// addition.
constexpr uint32_t kFnvOffset = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;
constexpr uint32_t kIdMask = 0x7fffffffu;  // positive int

void Mix(uint32_t& hash, unsigned char byte) {
    hash ^= byte;
    hash *= kFnvPrime;
}

// Position of `t` among its siblings (children of its parent, or the scene's roots) of the same name.
uint32_t SameNameIndex(const Transform& t) {
    const Transform* parent = t.parent();
    const std::vector<Transform*>& roots = t.gameObject()->scene()->roots();
    const int before = t.GetSiblingIndex();
    uint32_t index = 0;
    for (int i = 0; i < before; ++i) {
        const Transform* sibling = parent ? parent->GetChild(i) : roots[static_cast<size_t>(i)];
        if (sibling->gameObject()->name == t.gameObject()->name) ++index;
    }
    return index;
}

uint32_t PathHash(const GameObject& object) {
    std::vector<const Transform*> chain;
    for (const Transform* t = object.transform(); t != nullptr; t = t->parent()) chain.push_back(t);
    uint32_t hash = kFnvOffset;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        for (char c : (*it)->gameObject()->name) Mix(hash, static_cast<unsigned char>(c));
        Mix(hash, 0);  // ends the name, so "ab"+"c" and "a"+"bc" differ
        const uint32_t index = SameNameIndex(**it);
        for (int shift = 0; shift < 32; shift += 8) Mix(hash, static_cast<unsigned char>(index >> shift));
    }
    return hash;
}

}  // namespace

int GameObject::stableId() const {
    if (stableId_ != 0) return stableId_;
    uint32_t id = PathHash(*this) & kIdMask;
    if (id == 0) id = 1;
    // Two paths that hash alike (or a second object at the same path): the later one asked takes the
    // next free value, which is as stable as the order the scene asks in.
    while (scene_->stableIds_.count(static_cast<int>(id)) != 0) id = id == kIdMask ? 1 : id + 1;
    stableId_ = static_cast<int>(id);
    scene_->stableIds_.emplace(stableId_, this);
    return stableId_;
}

}  // namespace engine
