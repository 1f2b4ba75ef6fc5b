#pragma once

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scene/UiBuilder.h"

// The parts every item window has: icon, name, stat rows and a gold, silver and bronze price line.
struct ItemWindowParts {
    engine::GameObject* window = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* name = nullptr;
    std::vector<engine::Ref<engine::GameObject>> rows;
};

// Builds the window `name` under `parent` (hidden), naming its widgets `prefix` + role + `suffix` as the
// screen controller's fields are named (informationWindowIcon, informationWindowNameVault, ...).
ItemWindowParts BuildItemWindow(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                                std::string_view suffix);

// A price line: a coin icon and its amount text named `name`, in `box` of its parent. The line is the
// coin's group; the text sits `depth` levels below it (1: directly in the line).
engine::Text* PriceText(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                        std::string_view coinSprite, ui_builder::UiBox box, int depth = 1);

// The window's box on the screen.
inline constexpr ui_builder::UiBox kItemWindowBox{820, 100, 420, 520};
