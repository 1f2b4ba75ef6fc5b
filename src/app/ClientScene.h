#pragma once

#include "app/ClientOptions.h"

namespace engine {
class Scene;
}

// Fills the client's scene with the game.
void BuildClientScene(engine::Scene& scene, const ClientOptions& options);
