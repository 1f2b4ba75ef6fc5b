/*
 * Keeps a tree of local positions, rotations and scales, and computes world values by walking up
 * the parents on each call. World setters convert into the parent's space and store only local
 * values, so moving a parent carries its children along. Changing the parent also updates the
 * sibling lists or the scene's roots, then lets the scene refresh activity, which may run
 * callbacks.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Gives 0 instead of infinity or NaN for a flattened axis: 6 / 2 is 3, 6 / 0 is 0.
float SafeDivide(float a, float b) { return std::fabs(b) > 1e-12f ? a / b : 0.0f; }

Vector3 DivideBy(Vector3 a, Vector3 b) { return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)}; }

// The first descendant of `from` along `segments`, backtracking over siblings of equal names.
Transform* FindPath(const Transform& from, const std::vector<std::string_view>& segments, size_t at) {
    // For "a/b" with two children named "a" where only the second has a "b", the search below the
    // first returns nullptr and the loop goes on to the second.
    for (int i = 0; i < from.childCount(); ++i) {
        Transform* child = from.GetChild(i);
        if (child->gameObject()->destroyed() || child->gameObject()->name != segments[at]) continue;
        if (at + 1 == segments.size()) return child;
        if (Transform* found = FindPath(*child, segments, at + 1)) return found;
    }
    return nullptr;
}

}  // namespace

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion world) {
    // Solves parent * local = world for local. Normalizing keeps rounding errors from building up
    // over repeated turns.
    localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world).normalized();
}

void Transform::SetPositionAndRotation(Vector3 world, Quaternion worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetForward(Vector3 direction) {
    // A direction shorter than about 1e-6 has no usable heading, so the rotation stays as it was.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move, and on up through the parents. Unrotated at x = 1 with scale
    // 2, local x = 3 becomes 2 * 3 + 1 = 7.
    Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: 7 goes back to (7 - 1) / 2 = 3.
// An axis with zero scale comes back as 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideBy(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * turn);
    else
        SetRotation(turn * rotation());
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Self turns the offset by the world rotation but does not scale it: a step of 1 is one world
    // unit even under a parent with scale 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as its own child here; SetParent relies on that to refuse parenting to
// itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    GameObject* self = gameObject();
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("SetParent: '{}' cannot go under itself or its own child '{}'", self->name,
                   newParent->gameObject()->name);
        return;
    }
    if (newParent && newParent->gameObject()->scene() != self->scene()) {
        Log::Error("SetParent: '{}' and '{}' are in different scenes", self->name, newParent->gameObject()->name);
        return;
    }
    // Read before ParentTo, since these values are computed through the old parent.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    ParentTo(newParent);
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The position and rotation setters leave scale alone, so it is solved here: world scale 2
        // under a parent with scale 4 gives local 0.5.
        localScale_ = parent_ ? DivideBy(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Activity depends on the new parents. This comes last because it may run callbacks, which
    // should see the final pose.
    self->scene()->RefreshActivation(self);
}

// Only relinks: parent_ and the matching entry in children_ or the scene's roots change together,
// and the transform goes to the end of its new list. Checking for cycles and foreign scenes,
// keeping the pose and refreshing activity are up to the caller.
void Transform::ParentTo(Transform* newParent) {
    Scene& scene = *gameObject()->scene();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        scene.RemoveRoot(this);
    }
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else
        scene.roots_.push_back(this);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: '{}' has {} children, no child {}", gameObject()->name, childCount(), index);
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, when the list is one shorter: with 4 siblings 3 remain, so an
    // index of 10 becomes 3, the end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    const auto& siblings = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    // The size still counts this transform, so it is one past the last place; the clamp in
    // SetSiblingIndex brings it back.
    SetSiblingIndex(static_cast<int>(siblings.size()));
}

Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    return FindPath(*this, SplitObjectPath(path), 0);
}

}  // namespace engine
