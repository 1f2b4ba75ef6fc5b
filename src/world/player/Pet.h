#pragma once

#include "engine/core/Component.h"

// Carried by the player's object; the game gives it nothing to do.
class Pet : public engine::Component {};
