#pragma once

#include "state/SceneLinks.h"

// The identifier of a scene object, as the workers form writes a craft NPC. The scene installs the
// engine's identifier function when it starts (records only hold opaque pointers); until then every
// object reads as 0.
class SceneObjectId {
public:
    using Function = int (*)(const engine::GameObject* object);

    static void Use(Function function);
    static int Of(const engine::GameObject* object);
};
