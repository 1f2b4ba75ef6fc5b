#pragma once

#include <memory>
#include <string>

#include "app/ClientOptions.h"

namespace engine {
class SceneRegistry;
}
struct ContentPack;

// Loads the content pack and registers the client's scenes: the loading scene (build index 0)
// and the game scene (build index 1), built from the pack. The pack is handed back in `content`,
// for the caller to keep as long as the scenes live. False with the loader's message when the
// content cannot be loaded.
bool RegisterClientScenes(engine::SceneRegistry& scenes, const ClientOptions& options,
                          std::shared_ptr<const ContentPack>& content, std::string& error);
