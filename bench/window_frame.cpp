// The time to draw one 1280 x 720 frame in software: the sign-in screen, the in-world HUD over
// the world seen through the game camera, and a busy stretch of world alone (ground pieces, roads,
// buildings, stones, trees and people round the player, lit by a sun). Target: under 4 ms each.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderTexts.h"
#include "engine/render/Renderer.h"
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

// Sets up the real game scene for a drawing benchmark. The global services are reset and opened
// before the scene is built, since building it may already use them.
struct GameSceneForDrawing {
    TempDir dir;
    std::unique_ptr<engine::Scene> scene;

    GameSceneForDrawing() {
        engine::Time::Reset();
        engine::Screen::Reset();
        engine::Prefs::Open(dir.str());
        engine::Credentials::Open(dir.str());
        // Being static, the content is loaded once and shared by every later instance. It also
        // outlives each scene built from it.
        static const ContentLoadResult content = ContentLoader::Load(ContentLoader::DefaultDirectory());
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, *content.pack);
        // Switches off automatic connection on every socket component, inactive objects included,
        // before the first frame runs, so the benchmark does not depend on a server.
        for (engine::Transform* root : scene->roots())
            for (auto* c : root->gameObject()->GetComponentsInChildren<SocketIOComponent>(true)) c->autoConnect = false;
    }
    ~GameSceneForDrawing() {
        // The scene goes first, so its objects are destroyed while the preferences are still open.
        scene.reset();
        engine::Prefs::Close();
    }
    void RunUntilShown(const engine::Ref<engine::GameObject>& object) {
        // Runs at most 1200 frames of 1/60 s, which is 20 s of game time, and stops as soon as the
        // object is active in the hierarchy. An empty reference ends the loop at once, so the
        // caller still has to check the result.
        for (int i = 0; i < 1200 && object && !object->activeInHierarchy(); ++i) scene->RunFrame(1.0f / 60.0f);
    }
};

// Shared timing loop: only Paint is measured, and the scene is not advanced between passes, so
// every pass paints the same state.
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
    // The scene is brought to its sign-in screen first, and only then are the menus exchanged for
    // the HUD.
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
    // One frame runs with the new set of active objects and the moved camera before painting
    // starts.
    game.scene->RunFrame(1.0f / 60.0f);
    engine::FramePainter painter;
    painter.SetLabeller([](const engine::GameObject& g) { return std::optional<std::string>(g.name); });
    Draw(state, painter, *game.scene);
}
BENCHMARK(BM_DrawWorldHud)->Unit(benchmark::kMillisecond);

// Nine ground pieces of 64 units with a road across each, and round the player 40 buildings with
// roofs, 80 stones, 60 trees and 30 people, seen from behind and above the player.
void BM_DrawBusyWorld(benchmark::State& state) {
    // This benchmark builds a bare scene without GameSceneForDrawing, so it has to reset the
    // screen itself.
    engine::Screen::Reset();
    engine::Scene scene;
    engine::GameObject* eye = scene.CreateObject("Camera");
    eye->tag = engine::kMainCameraTag;
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 8, -10});
    eye->transform()->SetEulerAngles({35, 0, 0});
    engine::GameObject* sun = scene.CreateObject("Sun");
    sun->AddComponent<engine::Light>()->intensity = 0.8f;
    // Adds one coloured piece to the scene. The turn is in degrees about the vertical axis, and
    // position is the centre of the piece, which is why callers raise solid shapes by half their
    // height.
    auto shape = [&](engine::RendererKind kind, engine::Vector3 at, engine::Vector3 size, engine::Color c, float turn = 0) {
        engine::GameObject* o = scene.CreateObject("Piece");
        o->transform()->SetPosition(at);
        o->transform()->SetEulerAngles({0, turn, 0});
        o->transform()->SetLocalScale(size);
        o->AddComponent<engine::Renderer>(kind)->material.color = c;
    };
    // Centres fall at -64, 0 and 64 on both axes, so the 64-unit pieces meet edge to edge and span
    // -96 to 96.
    for (int i = -1; i <= 1; ++i)
        for (int j = -1; j <= 1; ++j) {
            const float x = static_cast<float>(i) * 64.0f, z = static_cast<float>(j) * 64.0f;
            shape(engine::RendererKind::Plane, {x, 0, z}, {64, 1, 64}, {0.35f, 0.55f, 0.25f});
            shape(engine::RendererKind::Plane, {x, 0, z}, {6, 1, 64}, {0.6f, 0.5f, 0.35f});
        }
    // Spread over the nine pieces in a fixed pattern, a few units apart.
    auto spot = [](int n, float spread) {
        // Multiplying by 37 and 53 and wrapping at spread scatters points without random numbers,
        // so every run draws the same world. The result lies from -spread/2 up to spread/2. For n
        // = 3 and spread 150, x is 111 - 75 = 36 and z is 159 - 150 - 75 = -66.
        return engine::Vector3{std::fmod(static_cast<float>(n) * 37.0f, spread) - spread * 0.5f, 0,
                               std::fmod(static_cast<float>(n) * 53.0f, spread) - spread * 0.5f};
    };
    for (int n = 0; n < 40; ++n) {
        const engine::Vector3 at = spot(n, 150.0f);
        // Walls 4 high centred at 2 reach from 0 to 4, and the roof below, 1 high and centred at
        // 4.5, sits on top from 4 to 5. Both need the same spot and turn to stay aligned.
        shape(engine::RendererKind::Box, at + engine::Vector3{0, 2, 0}, {6, 4, 8}, {0.7f, 0.6f, 0.5f}, static_cast<float>(n * 20));
        shape(engine::RendererKind::Box, at + engine::Vector3{0, 4.5f, 0}, {7, 1, 9}, {0.6f, 0.2f, 0.15f}, static_cast<float>(n * 20));
    }
    // Starting the pattern at 100, and at 300 and 500 further down, gives each kind of object its
    // own stretch of the sequence.
    for (int n = 0; n < 80; ++n)
        shape(engine::RendererKind::Box, spot(n + 100, 120.0f) + engine::Vector3{0, 0.4f, 0}, {1.2f, 0.8f, 1.0f}, {0.5f, 0.5f, 0.5f},
              static_cast<float>(n * 13));
    for (int n = 0; n < 60; ++n) {
        const engine::Vector3 at = spot(n + 300, 130.0f);
        shape(engine::RendererKind::Box, at + engine::Vector3{0, 1, 0}, {0.5f, 2, 0.5f}, {0.4f, 0.3f, 0.2f});
        // The crown, 3 across and centred at 3, reaches down to 1.5 and so overlaps the top of the
        // trunk, which ends at 2.
        shape(engine::RendererKind::Sphere, at + engine::Vector3{0, 3, 0}, {3, 3, 3}, {0.2f, 0.6f, 0.2f});
    }
    // The smaller spread keeps the people within 20 units of the origin on each axis, close to the
    // camera.
    for (int n = 0; n < 30; ++n)
        shape(engine::RendererKind::Capsule, spot(n + 500, 40.0f) + engine::Vector3{0, 1, 0}, {1, 1, 1}, {0.9f, 0.8f, 0.6f});
    engine::FramePainter painter;
    Draw(state, painter, scene);
}
BENCHMARK(BM_DrawBusyWorld)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Logging is turned off before any benchmark runs, so log output neither costs time nor mixes
    // with the results.
    engine::Log::SetLevel(engine::Log::Level::Off);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
