/*
 * Calls a component's member function and turns an escaping exception into an error log entry,
 * with its message if it derives from std::exception.
 */
#include "engine/core/Invoke.h"

#include "engine/services/Log.h"

#include <exception>

namespace engine {

void Invoke(Component* c, void (Component::*callback)(), const char* what) {
    try {
        (c->*callback)();
    } catch (const std::exception& e) {
        Log::Error("{}.{} failed: {}", c->TypeName(), what, e.what());
    } catch (...) {
        Log::Error("{}.{} failed", c->TypeName(), what);
    }
}

}  // namespace engine
