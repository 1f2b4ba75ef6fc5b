// The time to draw one 1280 x 720 frame in software: the sign-in screen, and the in-world HUD over
// the world seen through the game camera. Target: under 4 ms each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/services/Log.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/window/FramePainter.h"
#include "net/SocketIOComponent.h"
#include "scene/GameScene.h"
#include "state/ContentLoader.h"
#include "support/TempDir.h"
#include "ui/ManagerCanvas.h"

namespace {

struct GameSceneForDrawing {
    TempDir dir;
    std::unique_ptr<engine::Scene> scene;

    GameSceneForDrawing() {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Prefs::Open(dir.str());
        engine::Credentials::Open(dir.str());
        static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, *content.pack);
        for (engine::Transform* root : scene->roots())
            for (auto* c : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true)) c->autoConnect = false;
    }
    ~GameSceneForDrawing() {
        scene.reset();
        engine::Prefs::Close();
    }
    void RunUntilShown(const engine::Ref<engine::GameObject>& object) {
        for (int i = 0; i < 1200 && object && !object->activeInHierarchy(); ++i) scene->RunFrame(1.0f / 60.0f);
    }
};

void Draw(benchmark::State& state, engine::FramePainter& painter, const engine::Scene& scene) {
    std::string error;
    for (auto _ : state)
        if (!painter.Paint(scene, nullptr, error)) state.SkipWithError(error.c_str());
}

void BM_DrawSignInScreen(benchmark::State& state) {
    GameSceneForDrawing game;
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    game.RunUntilShown(canvas.panelAuthorization);
    if (!canvas.panelAuthorization || !canvas.panelAuthorization->activeInHierarchy()) state.SkipWithError("no sign-in screen");
    engine::FramePainter painter;
    Draw(state, painter, *game.scene);
}
BENCHMARK(BM_DrawSignInScreen)->Unit(benchmark::kMillisecond);

void BM_DrawWorldHud(benchmark::State& state) {
    GameSceneForDrawing game;
    ManagerCanvas& canvas = *ManagerCanvas::instance;
    game.RunUntilShown(canvas.panelAuthorization);
    // In the world: the game canvas with its HUD modules instead of the menus.
    if (engine::GameObject* menu = canvas.canvasMenu.get()) menu->SetActive(false);
    if (engine::GameObject* hud = canvas.canvasGame.get()) hud->SetActive(true);
    for (const auto& module : {canvas.moduleController, canvas.moduleStatus, canvas.ButtomsCombatFalse})
        if (engine::GameObject* g = module.get()) g->SetActive(true);
    // The game camera behind and above the player, looking down on the ground.
    if (engine::GameObject* camera = canvas.cameraGame.get()) {
        camera->SetActive(true);
        camera->transform()->SetPosition({0, 8, -10});
        camera->transform()->SetEulerAngles({35, 0, 0});
    }
    game.scene->RunFrame(1.0f / 60.0f);
    engine::FramePainter painter;
    painter.SetLabeller([](const engine::GameObject& g) { return std::optional<std::string>(g.name); });
    Draw(state, painter, *game.scene);
}
BENCHMARK(BM_DrawWorldHud)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::Log::Level::Off);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
