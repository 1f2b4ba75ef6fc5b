#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"

// A bare scene for widgets on their own, with the engine's time at its start values.
class BareSceneTest : public ::testing::Test {
protected:
    BareSceneTest() {
        engine::Time::Reset();
        engine::Screen::Reset();
    }
    ~BareSceneTest() override {
        scene.reset();
        engine::Time::Reset();
    }

    void Frame(float dt = 1.0f / 60.0f) { scene->RunFrame(dt); }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
};
