#pragma once

#include "engine/core/Component.h"
#include "engine/core/Space.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of a GameObject, relative to its parent. Every GameObject has
// exactly one, made with the object. World values are computed through the parents.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 local) { localPosition_ = local; }

    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion local) { localRotation_ = local.normalized(); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 world, Quaternion worldRotation);

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }
    // World scale as the product of the scales up the hierarchy (exact without skew).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    // Turns the object so that its forward points along `direction` (world up kept as up).
    void SetForward(Vector3 direction);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    // Turns forward towards a world position; up stays as close to `worldUp` as it can.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(float xDeg, float yDeg, float zDeg, Space relativeTo = Space::Self) {
        Rotate(Vector3(xDeg, yDeg, zDeg), relativeTo);
    }
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) { Translate(Vector3(x, y, z), relativeTo); }

    Transform* parent() const { return parent_; }
    Transform* root();
    // Moves under `parent` (nullptr: to the scene root). With `worldPositionStays` the world
    // pose is kept, otherwise the local values are. Refused (logged) for a parent below this
    // object or in another scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    // Children in sibling order, including those destroyed this frame (they leave at the end of
    // the frame, so a loop destroying children by index sees a stable list).
    int childCount() const { return static_cast<int>(children_.size()); }
    // nullptr (logged) when out of range.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by a "/"-separated path of names relative to this transform ("a/b"),
    // inactive ones included; nullptr if none.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    Transform() = default;

    void ParentTo(Transform* parent);

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
