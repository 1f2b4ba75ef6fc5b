#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"

// Replaces the rows of an NPC's window: every row under `parent` is destroyed, from the last to the
// first, and `count` new ones are made from `row` under it, in order. Returns the new rows; none without
// a parent.
std::vector<engine::GameObject*> RefillRows(const engine::Template& row, engine::Transform* parent, std::size_t count);

// The holder of `count` rows `step` high each.
void SetRowsHeight(engine::Transform* parent, std::size_t count, float step);
