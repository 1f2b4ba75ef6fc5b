/*
 * Builds the loading screen in code: a black canvas, a slider as its progress bar, and a separate
 * object whose script is handed that slider.
 */
#include "shell/LoadingScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "shell/VorraLoadingScript.h"

void LoadingScene::Build(engine::Scene& scene) {
    engine::GameObject* canvas = scene.CreateObject("canvasLoading");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::Image>()->color = engine::Color::black();

    engine::GameObject* barObject = scene.CreateObject("bar", canvas->transform());
    auto* rect = barObject->AddComponent<engine::RectTransform>();
    // Both anchors share one point, so the bar keeps the fixed size set below instead of
    // stretching with the canvas.
    rect->anchorMin = rect->anchorMax = {0.5f, 0.15f};
    rect->sizeDelta = {640.0f, 24.0f};
    barObject->AddComponent<engine::Image>();
    auto* bar = barObject->AddComponent<engine::Slider>();
    // The bar only displays progress, so it takes no input.
    bar->interactable = false;

    auto* script = scene.CreateObject("VorraLoadingScript")->AddComponent<VorraLoadingScript>();
    script->bar = bar;
}
