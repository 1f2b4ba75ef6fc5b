#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {

// Moves the entries of `from` that `moves` picks to the end of `to`, keeping their order.
template <typename T, typename Pick>
void MoveWhere(std::vector<T>& from, std::vector<T>& to, Pick moves) {
    for (auto& item : from) {
        if (!moves(item)) continue;
        to.push_back(std::move(item));
        item = T{};
    }
    std::erase_if(from, [](const T& item) { return !item; });
}

}  // namespace

std::vector<GameObject*> Scene::SurvivingRoots() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_) {
        GameObject* o = t->gameObject();
        if (o->survivesLoad_ && !o->releaseQueued_) out.push_back(o);
    }
    return out;
}

void Scene::MoveRootsTo(const std::vector<GameObject*>& roots, Scene& to) {
    if (&to == this) return;
    std::vector<Transform*> moving;
    for (GameObject* o : roots) {
        if (!o || o->releaseQueued_ || o->scene_ != this || o->transform_->parent_) continue;
        if (std::find(moving.begin(), moving.end(), o->transform_) == moving.end()) moving.push_back(o->transform_);
    }
    if (moving.empty()) return;

    // Every object below a moving root, destroyed children not yet released included, changes
    // scene first; the rest follows from `scene()`.
    for (auto& owned : objects_)
        if (std::find(moving.begin(), moving.end(), owned->transform_->root()) != moving.end()) owned->scene_ = &to;
    auto movedObject = [&to](const GameObject* o) { return o && o->scene_ == &to; };
    auto movedComponent = [&](const Component* c) { return c && movedObject(c->gameObject_); };

    MoveWhere(objects_, to.objects_, [&](const std::unique_ptr<GameObject>& o) { return movedObject(o.get()); });
    for (Transform* t : moving) {
        RemoveRoot(t);
        to.roots_.push_back(t);
    }
    MoveWhere(updateList_, to.updateList_, movedComponent);
    MoveWhere(lateUpdateList_, to.lateUpdateList_, movedComponent);
    MoveWhere(fixedUpdateList_, to.fixedUpdateList_, movedComponent);
    MoveWhere(startQueue_, to.startQueue_, movedComponent);
    MoveWhere(heldCreation_, to.heldCreation_, movedComponent);
    MoveWhere(destroyedObjects_, to.destroyedObjects_, movedObject);
    MoveWhere(destroyedComponents_, to.destroyedComponents_, movedComponent);
    for (auto it = stableIds_.begin(); it != stableIds_.end();) {
        if (movedObject(it->second)) {
            // Taken there already: the object is given a free one when next asked.
            if (!to.stableIds_.insert(*it).second) it->second->stableId_ = 0;
            it = stableIds_.erase(it);
        } else {
            ++it;
        }
    }
    routines_.HandOver(to.routines_, movedComponent);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnObjectsMoved(*this, to);
}

}  // namespace engine
