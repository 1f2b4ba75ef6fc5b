#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// "/Canvas/Panel/Button" for an object: the names from its root, each after a "/".
std::string PathOf(const engine::GameObject& object);

// Finds the object a script names: a "/"-separated path of names from a root object (the
// leading "/" optional; inactive objects included, so `shown` can answer for them), or a single
// name that is unique among active objects (or, when no active object has it, unique among all).
// On failure returns nullptr and says why in `error`.
engine::GameObject* ResolveObject(const engine::Scene& scene, std::string_view path, std::string& error);
