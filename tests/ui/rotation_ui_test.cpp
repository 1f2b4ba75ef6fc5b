/*
 * Checks that RotationUi turns by a fixed step per frame: 30 frames of one degree clockwise take z
 * from 0 to -30, read as 330.
 */
#include <gtest/gtest.h>

#include "BareScene.h"
#include "engine/core/Transform.h"
#include "ui/RotationUi.h"

namespace {

class RotationUiTest : public BareSceneTest {};

TEST_F(RotationUiTest, SpinnerTurnsOneDegreeClockwisePerFrame) {
    engine::GameObject* spinner = scene->CreateObject("spinner");
    spinner->AddComponent<RotationUi>();
    for (int i = 0; i < 30; ++i) Frame(0.5f);  // per frame, whatever the frame time
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 330.0f, 0.05f);
}

}  // namespace
