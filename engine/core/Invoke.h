#pragma once

#include "engine/core/Component.h"

namespace engine {

// Runs one callback of a component. A callback that throws is logged with the component's
// type and the callback's name and the frame goes on, as for any failing component.
void Invoke(Component* c, void (Component::*callback)(), const char* what);

}  // namespace engine
