/*
 * Ties a number and its characteristic type to engine handles for an object and a text; the value
 * constructor leaves the type at Attack.
 */
#pragma once

#include "engine/core/Ref.h"
#include "state/Enumerations.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One line of the characteristics panel.
struct Characteristics {
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::Text> Text;
    float Count = 0;
    CharacteristicType type = CharacteristicType::Attack;

    Characteristics() = default;
    explicit Characteristics(float value) : Count(value) {}
};
