/*
 * Prepares what scene building needs: loads the content pack from the assets directory, copies two
 * options into the current session and player settings, then registers a builder for the loading
 * scene and one for the game scene. Content comes first, so a failed load returns with the
 * settings and the registry unchanged.
 */
#include "app/ClientScene.h"

#include "app/AssetsDirectory.h"
#include "engine/app/SceneRegistry.h"
#include "engine/core/Scene.h"
#include "engine/services/Application.h"
#include "net/SessionSettings.h"
#include "scene/GameScene.h"
#include "shell/LoadingScene.h"
#include "shell/SceneBuildIndex.h"
#include "state/ContentLoader.h"
#include "world/player/PlayerSettings.h"

bool RegisterClientScenes(engine::SceneRegistry& scenes, const ClientOptions& options,
                          std::shared_ptr<const ContentPack>& content, std::string& error) {
    ContentLoadResult loaded = ContentLoader::Load(FindAssetsDirectory(engine::Application::ExecutablePath()) / "content");
    if (!loaded.ok()) {
        error = "cannot load the content: " + loaded.error;
        return false;
    }
    content = loaded.pack;
    if (!options.server.empty()) SessionSettings::Current().authorizationServer = options.server;
    PlayerSettings::Current().developerKeys = options.developer;
    // The builder captures its own share of the pack by value, because it can run after this
    // function has returned.
    std::shared_ptr<const ContentPack> pack = content;
    scenes.Register(SceneBuildIndex::kLoading, &LoadingScene::Build);
    scenes.Register(SceneBuildIndex::kGame, [pack](engine::Scene& scene) { GameScene::Build(scene, *pack); });
    return true;
}
