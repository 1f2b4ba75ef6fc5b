#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// The identifier of a scene object, as the workers form writes a craft NPC: the engine's stable
// identifier (the same in every run of the same scene), so an order saved in one run finds its NPC in
// the next. Tests may install another function; installing none restores the engine's.
class SceneObjectId {
public:
    using Function = int (*)(const engine::GameObject& object);

    static void Use(Function function);
    // 0 for an object that is none (never made, or destroyed).
    static int Of(const engine::Ref<engine::GameObject>& object);
};
