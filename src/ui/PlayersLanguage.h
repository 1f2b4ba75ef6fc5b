#pragma once

// The choice of a text by the player's language lives with the settings, where the world reaches it too.
#include "shell/PlayersLanguage.h"
