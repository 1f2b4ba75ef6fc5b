/*
 * Keeps one PressState per key name in a process-wide map. Set adds a name on first use, while the
 * queries only look names up, so a key that was never set reads as up and takes no entry.
 */
#include "engine/input/Keys.h"

#include "engine/input/PressState.h"

#include <map>
#include <string>

namespace engine {

namespace {
// The transparent std::less<> lets find compare a string_view directly, so polling a key builds no
// std::string.
std::map<std::string, PressState, std::less<>>& States() {
    static std::map<std::string, PressState, std::less<>> states;
    return states;
}
const PressState* Find(std::string_view name) {
    auto it = States().find(name);
    return it == States().end() ? nullptr : &it->second;
}
}  // namespace

void Keys::Set(std::string_view name, bool down) {
    auto it = States().find(name);
    if (it == States().end()) it = States().emplace(std::string(name), PressState{}).first;
    it->second.Set(down);
}

bool Keys::GetKey(std::string_view name) {
    const PressState* k = Find(name);
    return k && k->held;
}

bool Keys::GetKeyDown(std::string_view name) {
    const PressState* k = Find(name);
    return k && k->pressedThisFrame();
}

bool Keys::GetKeyUp(std::string_view name) {
    const PressState* k = Find(name);
    return k && k->releasedThisFrame();
}

void Keys::Reset() { States().clear(); }

}  // namespace engine
