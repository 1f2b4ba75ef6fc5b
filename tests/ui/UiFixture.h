#pragma once

#include "DefaultContent.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/services/FixedClock.h"
#include "state/ContentPack.h"
#include "ui/ManagerCanvas.h"

// The default content pack, loaded once per test binary.

// The whole game scene built by the scene builder over fresh preferences and credentials, with a fixed
// UTC clock and the connection's auto-connect off (nothing in these tests talks to a server).
class GameSceneTest : public ::testing::Test {
protected:
    GameSceneTest();
    ~GameSceneTest() override;

    void Build();
    void Frame(float dt = 1.0f / 60.0f) { scene->RunFrame(dt); }

    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }
    // An object by its path from the scene root, inactive ones included; fails the test when missing.
    engine::GameObject* Object(const std::string& path) const;

    TempDir dir;
    std::unique_ptr<engine::Scene> scene;
};

// A bare scene for widgets on their own, with the engine's time at its start values.
class BareSceneTest : public ::testing::Test {
protected:
    BareSceneTest();
    ~BareSceneTest() override;

    void Frame(float dt = 1.0f / 60.0f) { scene->RunFrame(dt); }

    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>();
};
