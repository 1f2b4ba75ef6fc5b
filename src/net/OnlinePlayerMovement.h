#pragma once

#include "engine/core/Component.h"

// A component of the online player's objects that carries no behaviour: its steps do nothing.
class OnlinePlayerMovement : public engine::Component {};
