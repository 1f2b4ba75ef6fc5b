#include "state/SceneObjectId.h"

namespace {
SceneObjectId::Function installed = nullptr;
}

void SceneObjectId::Use(Function function) { installed = function; }

int SceneObjectId::Of(const engine::GameObject* object) {
    return installed != nullptr && object != nullptr ? installed(object) : 0;
}
