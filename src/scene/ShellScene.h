#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "state/ContentPack.h"

class LocalizationData;
class ManagerCanvas;
class ManagerSettings;

// The localization registry under `managers`. It comes first so that every screen built after it
// can register its texts.
LocalizationData& BuildLocalization(engine::Scene& scene, engine::GameObject& managers);

// The shell's part of the game scene: the sound manager with its channels and clips, the settings
// window bound to `settings` with its texts registered in `texts` (and its open buttons on the
// menu and game canvases of `canvas`, when they exist), the sun the shadow setting drives, the
// diagnostics overlay and the small shell managers. Managers go under `managers`, canvases
// under `ui`.
void BuildShell(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& ui, ManagerSettings& settings,
                LocalizationData& texts, ManagerCanvas* canvas, const ContentPack& content);
