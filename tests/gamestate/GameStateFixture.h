#pragma once

#include "DefaultContent.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "RecordingLink.h"
#include "support/TempDir.h"
#include "engine/core/Scene.h"
#include "engine/services/DateTime.h"
#include "engine/services/FixedClock.h"
#include "state/ContentPack.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"

// The default content pack, loaded once per test binary (start-up fails the test if it does not load).

// A game scene built by the scene builder over a fresh data directory, with a fixed UTC clock and a
// recorder in place of the connection. Preferences and credentials are seeded before `Start()`
// (which builds the scene and runs its first frame, where the managers start).
class GameStateTest : public ::testing::Test {
protected:
    static engine::DateTime DefaultNow();

    GameStateTest();
    ~GameStateTest() override;

    // Points the process-wide preferences and credentials at `dir` (again), as a new run would.
    void OpenStores();
    // Builds the scene; with `firstFrame` also runs the first frame (the managers' start-up).
    void Start(bool firstFrame = true);
    // Whole frames of 1/60 s covering `seconds`.
    void RunFor(float seconds);
    void Frame(float dt = 1.0f / 60.0f);

    ManagerData& data() const { return *ManagerData::instance; }
    ManagerCanvas& canvas() const { return *ManagerCanvas::instance; }
    // An object by its path from the scene root; fails the test when missing.
    engine::GameObject* Object(const std::string& path) const;
    bool Shown(const std::string& path) const;

    TempDir dir;
    engine::FixedClock* clock = nullptr;  // owned by the process clock
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
};

// A character with something in every list, built from the default pack's definitions.
std::shared_ptr<CustomComponents::Character> MakeTravelledCharacter(int entriesPerList = 3);
