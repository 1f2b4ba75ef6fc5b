#include "engine/input/Keys.h"

#include "engine/time/Time.h"

#include <map>
#include <string>

namespace engine {

namespace {
struct KeyState {
    bool held = false;
    int downFrame = -1;  // the frame in which the last press shows
    int upFrame = -1;    // the frame in which the last release shows
};
std::map<std::string, KeyState, std::less<>>& States() {
    static std::map<std::string, KeyState, std::less<>> states;
    return states;
}
const KeyState* Find(std::string_view name) {
    auto it = States().find(name);
    return it == States().end() ? nullptr : &it->second;
}
}  // namespace

void Keys::Set(std::string_view name, bool down) {
    auto it = States().find(name);
    if (it == States().end()) it = States().emplace(std::string(name), KeyState{}).first;
    KeyState& k = it->second;
    if (k.held == down) return;
    k.held = down;
    (down ? k.downFrame : k.upFrame) = Time::frameCount() + 1;
}

bool Keys::GetKey(std::string_view name) {
    const KeyState* k = Find(name);
    return k && k->held;
}

bool Keys::GetKeyDown(std::string_view name) {
    const KeyState* k = Find(name);
    return k && k->downFrame == Time::frameCount();
}

bool Keys::GetKeyUp(std::string_view name) {
    const KeyState* k = Find(name);
    return k && k->upFrame == Time::frameCount();
}

void Keys::Reset() { States().clear(); }

}  // namespace engine
