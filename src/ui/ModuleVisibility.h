#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Showing and hiding modules through handles that may read none.
inline void SetModuleShown(const engine::Ref<engine::GameObject>& module, bool shown) {
    if (engine::GameObject* object = module.get()) object->SetActive(shown);
}

inline bool ModuleShown(const engine::Ref<engine::GameObject>& module) {
    const engine::GameObject* object = module.get();
    return object && object->activeSelf();
}
