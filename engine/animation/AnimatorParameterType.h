#pragma once

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };

// "bool", "float", "int", "trigger" (for messages).
const char* ToString(AnimatorParameterType type);

}  // namespace engine
