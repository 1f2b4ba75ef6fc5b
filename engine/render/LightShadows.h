#pragma once

namespace engine {

enum class LightShadows { None, Hard, Soft };

}  // namespace engine
