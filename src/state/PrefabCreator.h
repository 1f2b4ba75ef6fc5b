#pragma once

#include "engine/core/Component.h"

// A scene component with no fields and no operations.
class PrefabCreator : public engine::Component {};
