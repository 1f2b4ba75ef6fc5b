/*
 * Turns a weak scene handle into an int through a replaceable function pointer, which starts as
 * the engine's stable identifier and is kept from ever being null.
 */
#include "state/SceneObjectId.h"

#include "engine/core/GameObject.h"

namespace {

int EngineId(const engine::GameObject& object) { return object.stableId(); }

SceneObjectId::Function installed = &EngineId;

}  // namespace

void SceneObjectId::Use(Function function) { installed = function != nullptr ? function : &EngineId; }

int SceneObjectId::Of(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* live = object.get();
    return live != nullptr ? installed(*live) : 0;
}
