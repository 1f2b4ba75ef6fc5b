#pragma once

namespace engine {

// What a renderer draws: a primitive of the object's size, or a mesh known by name. A plane is
// a flat rectangle in the object's own x-z plane, sized by its scale's x and z.
enum class RendererKind { Box, Sphere, Capsule, Mesh, Plane };

}  // namespace engine
