/*
 * Climbs from the given object to the top of its tree and sets the flag there alone.
 */
#include "engine/core/DontDestroyOnLoad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->destroyed()) return;
    object->transform()->root()->gameObject()->survivesLoad_ = true;
}

}  // namespace engine
