#pragma once

#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// Builds `tmpl` in the parent's scene (the current scene without a parent), puts the root under
// `parent` keeping the template's local pose, then runs Awake and OnEnable over the new tree
// before returning. An empty template or no scene gives nullptr (logged).
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
// As above, then places the root at a world position and rotation.
GameObject* Instantiate(const Template& tmpl, Transform* parent, Vector3 position, Quaternion rotation);
GameObject* Instantiate(const Template& tmpl, Vector3 position, Quaternion rotation);

}  // namespace engine
