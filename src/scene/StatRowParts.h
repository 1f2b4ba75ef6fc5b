#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

// The stat rows of an item window in `holder`, `width` wide: one row per characteristic, named after
// it, with its caption as the first child and its value text inside the second, stacked from the top
// so that the rows the filler hides leave no gap.
std::vector<engine::Ref<engine::GameObject>> BuildStatRows(engine::Scene& scene, engine::GameObject* holder,
                                                           float width);
