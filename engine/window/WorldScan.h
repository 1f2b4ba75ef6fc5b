#pragma once

#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Light;
class Renderer;
class Scene;
struct WorldView;

// One object the camera may see, with what orders it among the others.
struct WorldShape {
    const GameObject* object = nullptr;
    const Renderer* renderer = nullptr;
    Vector3 local;        // its centre in camera space
    bool flat = false;    // a plane lying (more or less) level, as the ground and roads do
    float height = 0;     // of its centre, in the world
    float area = 0;       // of a flat one, in square units
};

// What the camera may see of a scene, and the light it is seen by.
struct WorldScan {
    // In drawing order: the level planes first, lowest first (at one height the larger first,
    // so a road covers the ground it lies on), then every other shape far to near.
    std::vector<WorldShape> shapes;
    // The brightest enabled light on an active object; none in an unlit scene.
    const Light* light = nullptr;
};

WorldScan ScanWorld(const Scene& scene, const WorldView& view);

}  // namespace engine
