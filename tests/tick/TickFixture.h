#pragma once

#include "DefaultContent.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "TickWorld.h"
#include "support/TempDir.h"
#include "engine/core/Scene.h"
#include "engine/services/FixedClock.h"
#include "state/ContentPack.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"

// The default content pack, loaded once per test binary.

// The game scene built by the scene builder over a fresh data directory, with a fixed UTC clock and a
// seeded random source; `EnterWorld` puts a character in the world as world entry does.
class TickTest : public ::testing::Test {
protected:
    TickTest();
    ~TickTest() override;

    void EnterWorld(std::shared_ptr<CustomComponents::Character> c = nullptr);
    void Frame(float dt = 1.0f / 60.0f) { scene->RunFrame(dt); }
    // One frame long enough for exactly one tick.
    void Tick() { Frame(1.01f); }

    ManagerData& data() const { return *ManagerData::instance; }
    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }
    LocalPlayerData& live() const { return *LocalPlayerData::instance; }
    LocalPlayerMovement& player() const { return *LocalPlayerMovement::instance; }
    CustomComponents::Character& character() const { return *data().selectedCharacter; }

    // A definition of the default pack by id; fails the test when missing.
    ItemDataRef Item(int id) const;
    BuffDataRef Buff(int id) const;
    // An active buff with a shown icon made from the buff icon template.
    std::shared_ptr<CustomComponents::Buff> AddBuff(const BuffDataRef& definition, float seconds);
    std::string Label(const CustomComponents::Buff& buff) const;

    TempDir dir;
    engine::FixedClock* clock = nullptr;  // owned by the process clock
    std::unique_ptr<engine::Scene> scene;
};
