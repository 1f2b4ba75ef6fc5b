#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"

class LocalPlayerData;
class ManagerCanvas;
class ManagerData;

// The screens of the interface tree, each under its canvas. Every object a field of the screen
// controller points to is named as that field.

// The sign-in, server list, first-start, account, creation and guest screens of the menu canvas.
void BuildMenuScreens(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas, ManagerData& data);
// The HUD: controller with the button sets, loot window, interaction and bars, chat and guest form.
void BuildHudScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
// The inventory and vault screens with their item windows and panels.
void BuildInventoryScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
// The quest, barman, vendor with its sale view, craft and auction windows.
void BuildNpcScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
// Death, stuck character, world loading, market, daily rewards, and the map's and mail's contents.
void BuildWorldScreens(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas);
// The canvas above both views: the message box, the waiting screen and the notice layer.
void BuildOverlay(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas);
// The templates of rows, tiles, notices and bubbles the screens create at run time.
void BuildInterfaceTemplates(ManagerCanvas& canvas);

// Once the HUD parts of the tick and the world exist: places them in their screens, points the wallet
// and the equipment column at their cells, and links what needs the world (its root, the camera).
void FinishInterface(engine::Scene& scene, ManagerCanvas& canvas, LocalPlayerData& live, ManagerData& data);

// The chosen language and the chosen character slot look different from the others of their group.
void MarkChosenButtons(ManagerCanvas& canvas);

engine::Template FloatingNoticeTemplate();
