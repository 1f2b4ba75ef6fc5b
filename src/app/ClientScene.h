#pragma once

#include <memory>
#include <string>

#include "app/ClientOptions.h"

namespace engine {
class Scene;
}
class ContentPack;

// Loads the content pack and builds the game in `scene`. The pack is handed back in `content`,
// for the caller to keep as long as the scene lives. False with the loader's message when the
// content cannot be loaded.
bool BuildClientScene(engine::Scene& scene, const ClientOptions& options, std::shared_ptr<const ContentPack>& content,
                      std::string& error);
