#pragma once

#include <string>

#include "GameSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/LocalizationData.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "state/ContentPack.h"

// The shell's part of the game scene alone, built by the shell's own scene builder, over the game
// scene fixture's fresh stores and process state.
class ShellTest : public GameSceneTest {
protected:
    // Builds the scene; `soundOn` is the scene's configured value of globalSound.
    void Build(bool soundOn = true);

    ManagerSettings& settings() const { return *ManagerSettings::instance; }
    ManagerSound& sound() const { return *ManagerSound::instance; }
    LocalizationData& texts() const { return *LocalizationData::instance; }

    // An object by name anywhere in the scene, inactive ones included; fails the test when missing.
    engine::GameObject* Named(const std::string& name) const;
    // Clicks the button of that name (anywhere in the scene) as a user would.
    void Tap(const std::string& name) const;
    // The stored integer as a fresh run would read it from the file (closes the process store).
    int StoredInt(const std::string& key);

    ContentPack content;
};
