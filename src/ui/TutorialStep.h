#pragma once

#include <string>

#include "engine/storage/Prefs.h"
#include "state/GameStateTexts.h"
#include "ui/MenuState.h"

// The first tutorial moves on only from its own step.
inline void AdvanceTutorialAt(int step) {
    if (engine::Prefs::GetInt(std::string(GameStateTexts::kTutorial1)) != step) return;
    if (MenuState* data = MenuState::instance.get()) data->Tutorial1Update();
}
