#include "scene/ScenePlayer.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "scene/UiBuilder.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerCamera.h"
#include "world/player/LocalPlayerClotch.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/Pet.h"
#include "world/player/PlayerSettings.h"
#include "world/player/PlayerTexts.h"

namespace {

// The proxy takes 15 % of the way to a goal set statMoveSpeed / 40 units ahead per second, so it
// walks at 0.15 x 1000 / 40 = 3.75 units a second (2.1 in the combat stance, 6 in a roll).
constexpr float kMoveSpeed = 1000;

// The camera's offsets from the model: behind and above it, looking down; closer for a hit shake.
constexpr engine::Vector3 kCameraOffset{0, 7, -7};
constexpr engine::Vector3 kCameraShakeOffset{0, 5, -5};
constexpr float kCameraPitch = 45;

// The minimap: a frame below the bars in the top-left corner, the map image sliding in it by 6
// pixels a unit, and the marker on the map moving the other way as far, so that it stays at the
// frame's centre.
constexpr ui_builder::UiBox kMinimapFrame{20, 430, 160, 160};
constexpr ui_builder::UiBox kMinimapMap{0, 0, 160, 160};
constexpr ui_builder::UiBox kMinimapMarker{72, 72, 16, 16};
constexpr float kMinimapMarkerScale = 6;
constexpr engine::Color kMinimapColor{0.25f, 0.38f, 0.22f, 1.0f};

engine::GameObject* Part(engine::Scene& scene, engine::GameObject* parent, const std::string& name, bool shown) {
    engine::GameObject* object = scene.CreateObject(name, parent->transform());
    if (!shown) object->SetActive(false);
    return object;
}

void BuildMinimap(engine::Scene& scene, LocalPlayerMovement& player, ManagerCanvas& canvas) {
    engine::GameObject* game = canvas.canvasGame.get();
    if (!game) return;
    engine::GameObject* frame = ui_builder::Element(scene, game, "panelMinimap", kMinimapFrame);
    engine::Image* map = ui_builder::Icon(scene, frame, "minimap", kMinimapMap);
    map->color = kMinimapColor;
    engine::Image* marker = ui_builder::Icon(scene, map->gameObject(), "minimapPlayer", kMinimapMarker);
    marker->color = engine::Color::white();
    player.minimap = map->gameObject()->GetComponent<engine::RectTransform>();
    player.minimapPlayer = marker->gameObject()->GetComponent<engine::RectTransform>();
    player.minimapScaleX = kMinimapMarkerScale;
    player.minimapScaleY = kMinimapMarkerScale;
}

void BuildCamera(engine::Scene& scene, LocalPlayerMovement& player, ManagerCanvas& canvas) {
    engine::GameObject* rig = canvas.cameraGame.get();
    engine::GameObject* local = player.gameObject();
    if (!rig || !local) return;
    auto* follow = rig->AddComponent<LocalPlayerCamera>();
    follow->camera = rig->GetComponent<engine::Camera>();
    follow->player = player.skin;
    engine::GameObject* visor = Part(scene, local, "playerVisor", true);
    visor->transform()->SetLocalPosition(kCameraOffset);
    engine::GameObject* closer = Part(scene, local, "playerVisorAttack", true);
    closer->transform()->SetLocalPosition(kCameraShakeOffset);
    follow->playerVisor = visor;
    follow->playerVisorAttack = closer;
    rig->transform()->SetRotation(engine::Quaternion::Euler(kCameraPitch, 0, 0));
}

}  // namespace

engine::AnimatorController PlayerAnimatorController() {
    engine::AnimatorController controller;
    controller.name = "player";
    for (std::string_view name : PlayerTexts::kBools) {
        // The player starts in free movement: no sheathe runs at world entry.
        const float initial = name == PlayerTexts::kBaseMove ? 1.0f : 0.0f;
        controller.parameters.push_back({std::string(name), engine::AnimatorParameterType::Bool, initial});
    }
    for (std::string_view name : PlayerTexts::kFloats) {
        const float initial = name == WorldTexts::kMoveMultiplier ? 1.0f : 0.0f;
        controller.parameters.push_back({std::string(name), engine::AnimatorParameterType::Float, initial});
    }
    return controller;
}

void BuildPlayerParts(engine::Scene& scene, LocalPlayerMovement& player, ManagerCanvas& canvas) {
    player.statMoveSpeed = kMoveSpeed;
    player.developerKeys = PlayerSettings::Current().developerKeys;
    if (engine::GameObject* local = player.gameObject()) {
        local->AddComponent<LocalPlayerClotch>();
        local->AddComponent<Pet>();
        // The shop's pet companion, hidden until world entry or its purchase shows it.
        if (!player.petButterfly) player.petButterfly = Part(scene, local, "petButterfly", false);
    }
    if (engine::GameObject* ghost = player.ghost.get()) ghost->AddComponent<engine::NavMeshAgent>();
    if (engine::GameObject* model = player.skin.get()) {
        // Sheathed at first: the player enters the world in free movement. The sword and the sparks
        // are made here only where the combat parts have not made them.
        if (!player.MySword) player.MySword = Part(scene, model, "MySword", false);
        if (!player.nojni) player.nojni = Part(scene, model, "nojni", true);
        if (!player.sparkBlock) player.sparkBlock = Part(scene, model, "sparkBlock", false);
    }
    BuildMinimap(scene, player, canvas);
    BuildCamera(scene, player, canvas);
}
