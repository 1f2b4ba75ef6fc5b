#pragma once

namespace engine {

// Which axes a Translate or Rotate uses: the object's own or the world's.
enum class Space { Self, World };

}  // namespace engine
