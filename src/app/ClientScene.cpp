#include "app/ClientScene.h"

#include "engine/core/Scene.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"

bool BuildClientScene(engine::Scene& scene, const ClientOptions&, std::shared_ptr<const ContentPack>& content,
                      std::string& error) {
    ContentLoadResult loaded = ContentLoader::Load(ContentLoader::DefaultDirectory());
    if (!loaded.ok()) {
        error = "cannot load the content: " + loaded.error;
        return false;
    }
    content = loaded.pack;
    GameScene::Build(scene, *content);
    return true;
}
