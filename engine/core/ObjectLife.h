#pragma once

namespace engine {

// Liveness shared between a scene object and the weak handles to it; outlives the object.
struct ObjectLife {
    bool alive = true;
};

}  // namespace engine
