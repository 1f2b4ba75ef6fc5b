/*
 * Turns by a fixed angle per update, so its speed follows the frame rate.
 */
#include "ui/RotationUi.h"

#include "engine/core/Transform.h"

void RotationUi::Update() { transform()->Rotate(0, 0, -1); }
