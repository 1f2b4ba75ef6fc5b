/*
 * Turns a parameter type into the word messages use for it, or a question mark for a value outside
 * the enumeration.
 */
#include "engine/animation/AnimatorParameterType.h"

namespace engine {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace engine
