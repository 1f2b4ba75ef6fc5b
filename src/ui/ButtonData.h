#pragma once

#include "engine/core/Component.h"

// A marker on buttons; it has no behaviour.
class ButtonData : public engine::Component {};
