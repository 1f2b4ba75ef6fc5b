#pragma once

#include "engine/core/Component.h"

// A platform-services component of the scene with no fields and no behaviour.
class ManagerTransaction : public engine::Component {};
