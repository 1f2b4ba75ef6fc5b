/*
 * Sets up and takes down the two UI fixtures. GameSceneTest fixes the clock and opens storage but
 * makes no scene, so Build has to run before Frame or Object; BareSceneTest has its empty scene
 * from the start.
 */
#include "UiFixture.h"

#include "DefaultContent.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/SocketIOComponent.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"

GameSceneTest::GameSceneTest() {
    engine::Clock::Set(std::make_unique<engine::FixedClock>(*engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26)));
    engine::Time::Reset();
    engine::Screen::Reset();
    engine::Prefs::Open(dir.str());
    engine::Credentials::Open(dir.str());
}

GameSceneTest::~GameSceneTest() {
    scene.reset();
    engine::Prefs::Close();
    engine::Clock::Set(nullptr);
    engine::Time::Reset();
}

void GameSceneTest::Build() {
    scene = std::make_unique<engine::Scene>();
    GameScene::Build(*scene, DefaultContent());
    // Done before any frame runs, so that no client connects on its own.
    for (engine::Transform* root : scene->roots())
        for (auto* client : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true))
            client->autoConnect = false;
}

engine::GameObject* GameSceneTest::Object(const std::string& path) const {
    for (engine::Transform* root : scene->roots()) {
        const std::string& name = root->gameObject()->name;
        if (path == name) return root->gameObject();
        // The slash makes the whole root name match: for "UI/canvasMenu" the root "UI" leaves
        // "canvasMenu" to Find, while a root "U" is passed over. A failed Find lets the loop try
        // the next root.
        if (path.rfind(name + "/", 0) == 0)
            if (engine::Transform* found = root->Find(path.substr(name.size() + 1))) return found->gameObject();
    }
    ADD_FAILURE() << "no object at " << path;
    return nullptr;
}

BareSceneTest::BareSceneTest() {
    engine::Time::Reset();
    engine::Screen::Reset();
}

BareSceneTest::~BareSceneTest() {
    scene.reset();
    engine::Time::Reset();
}
