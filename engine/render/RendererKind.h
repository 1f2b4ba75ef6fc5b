#pragma once

namespace engine {

// What a renderer draws: a primitive of the object's size, or a mesh known by name.
enum class RendererKind { Box, Sphere, Capsule, Mesh };

}  // namespace engine
