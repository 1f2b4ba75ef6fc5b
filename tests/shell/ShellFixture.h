#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/LocalizationData.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "state/ContentPack.h"

// The shell's part of the game scene, built by the shell's own scene builder over fresh
// preferences, with the engine's settings, time and audio log at their start values.
class ShellTest : public ::testing::Test {
protected:
    ShellTest();
    ~ShellTest() override;

    // Builds the scene; `soundOn` is the scene's configured value of globalSound.
    void Build(bool soundOn = true);
    void Frame(float dt = 1.0f / 60.0f) { scene->RunFrame(dt); }

    ManagerSettings& settings() const { return *ManagerSettings::instance; }
    ManagerSound& sound() const { return *ManagerSound::instance; }
    LocalizationData& texts() const { return *LocalizationData::instance; }

    // An object by name anywhere in the scene, inactive ones included; fails the test when missing.
    engine::GameObject* Named(const std::string& name) const;
    // Clicks the button of that name as a user would.
    void Tap(const std::string& name) const;
    // The stored integer as a fresh run would read it from the file (closes the process store).
    int StoredInt(const std::string& key);

    TempDir dir;
    ContentPack content;
    std::unique_ptr<engine::Scene> scene;
};
