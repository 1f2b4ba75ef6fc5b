#pragma once

#include "engine/core/Component.h"

// A scene hook without behaviour.
class GlobalUpdate : public engine::Component {};
