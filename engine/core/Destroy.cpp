/*
 * Passes destroy requests to the scene of the object concerned; null, or a component without an
 * object, is ignored.
 */
#include "engine/core/Destroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void Destroy(GameObject* object) {
    if (object) object->scene()->DestroyObject(object);
}

void Destroy(Component* component) {
    if (component && component->gameObject()) component->gameObject()->scene()->DestroyComponent(component);
}

}  // namespace engine
