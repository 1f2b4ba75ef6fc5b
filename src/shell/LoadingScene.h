#pragma once

namespace engine {
class Scene;
}

// The first, small scene: a canvas with the loading bar and the script that asks for the game
// scene when it starts.
class LoadingScene {
public:
    static void Build(engine::Scene& scene);
};
