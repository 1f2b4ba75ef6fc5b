#pragma once

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace CustomComponents {

struct RessurectionPoint {
    engine::Ref<engine::GameObject> location;
    engine::Ref<engine::GameObject> point;  // where the player is placed on resurrection
};

}  // namespace CustomComponents
