/*
 * Keeps named, typed parameters, a current state name and a recorder clock for one object.
 * Construction copies the controller's declarations into slots; the typed setters and getters then
 * reach those slots through Lookup, which hands a wrong name or type to Misuse. Play and
 * GetStateLength consult the controller's table of lengths instead. The recorder holds a start
 * time while running and an elapsed time while stopped, and recording_ tells which of the two
 * counts.
 */
#include "engine/animation/Animator.h"

#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

Animator::Animator() : Animator(std::make_shared<const AnimatorController>()) {}

Animator::Animator(AnimatorController controller)
    : Animator(std::make_shared<const AnimatorController>(std::move(controller))) {}

// A null controller is replaced by an empty one, so controller_ is never null and the other
// methods can dereference it unchecked.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(controller ? std::move(controller) : std::make_shared<const AnimatorController>()) {
    Declare();
    currentState_ = controller_->defaultState;
}

// Fills all value fields from the one initial number, though only the field matching the type is
// read later. An Int started at 2.9 becomes 2, and a trigger stays unset whatever its initial
// value. If a name is declared twice, the last declaration wins.
void Animator::Declare() {
    for (const AnimatorParameter& p : controller_->parameters) {
        Slot slot{p.type};
        slot.f = p.initial;
        slot.i = static_cast<int>(p.initial);
        slot.b = p.type == AnimatorParameterType::Bool && p.initial != 0.0f;
        slots_.insert_or_assign(p.name, slot);
    }
}

// A null found means the name is not declared; otherwise it is declared with another type, and the
// message names both.
void Animator::Misuse(std::string_view name, AnimatorParameterType type, const char* call, const Slot* found) const {
    const std::string object = gameObject() ? gameObject()->name : std::string();
    char what[96];
    if (found)
        std::snprintf(what, sizeof what, "is a %s parameter, not a %s one", ToString(found->type), ToString(type));
    else
        std::snprintf(what, sizeof what, "is not a declared parameter");
#ifndef NDEBUG
    // The name is a string_view and need not end in a null character, so its length is passed
    // along with it.
    std::fprintf(stderr, "Animator on \"%s\" (controller \"%s\"): %s(\"%.*s\"): \"%.*s\" %s\n", object.c_str(),
                 controller_->name.c_str(), call, static_cast<int>(name.size()), name.data(),
                 static_cast<int>(name.size()), name.data(), what);
    std::fflush(stderr);
    std::abort();
#else
    Log::Debug("Animator on \"{}\" (controller \"{}\"): {}(\"{}\") ignored: \"{}\" {}", object, controller_->name, call,
               name, name, what);
#endif
}

// Returns the slot only when name and type both match. In release builds a mismatch yields null,
// which every caller must handle. The call text only serves the message.
Animator::Slot* Animator::Lookup(std::string_view name, AnimatorParameterType type, const char* call) {
    auto it = slots_.find(name);
    Slot* found = it == slots_.end() ? nullptr : &it->second;
    if (found && found->type == type) return found;
    Misuse(name, type, call, found);
    return nullptr;
}

const Animator::Slot* Animator::Lookup(std::string_view name, AnimatorParameterType type, const char* call) const {
    auto it = slots_.find(name);
    const Slot* found = it == slots_.end() ? nullptr : &it->second;
    if (found && found->type == type) return found;
    Misuse(name, type, call, found);
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Slot* s = Lookup(name, AnimatorParameterType::Bool, "SetBool")) s->b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Slot* s = Lookup(name, AnimatorParameterType::Bool, "GetBool");
    return s && s->b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (Slot* s = Lookup(name, AnimatorParameterType::Float, "SetFloat")) s->f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Slot* s = Lookup(name, AnimatorParameterType::Float, "GetFloat");
    return s ? s->f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Slot* s = Lookup(name, AnimatorParameterType::Int, "SetInteger")) s->i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Slot* s = Lookup(name, AnimatorParameterType::Int, "GetInteger");
    return s ? s->i : 0;
}
void Animator::SetTrigger(std::string_view name) {
    if (Slot* s = Lookup(name, AnimatorParameterType::Trigger, "SetTrigger")) {
        s->b = true;
        // The count rises even if the trigger is already set. Two SetTrigger calls and one
        // ResetTrigger leave it unset with a count of 2.
        s->fired += 1;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (Slot* s = Lookup(name, AnimatorParameterType::Trigger, "ResetTrigger")) s->b = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Slot* s = Lookup(name, AnimatorParameterType::Trigger, "IsTriggerSet");
    return s && s->b;
}
int Animator::GetTriggerCount(std::string_view name) const {
    const Slot* s = Lookup(name, AnimatorParameterType::Trigger, "GetTriggerCount");
    return s ? s->fired : 0;
}
// Searches the slots directly instead of using Lookup, so asking about an undeclared name is
// allowed and does not abort.
bool Animator::HasParameter(std::string_view name) const { return slots_.find(name) != slots_.end(); }

void Animator::Play(std::string_view state) {
    const auto& lengths = controller_->stateLengths;
    if (!lengths.empty() && lengths.find(state) == lengths.end()) {
        Log::Warn("Animator on \"{}\": no state \"{}\" in controller \"{}\"", gameObject() ? gameObject()->name : "",
                  state, controller_->name);
        return;
    }
    currentState_ = std::string(state);
}

std::optional<float> Animator::GetStateLength(std::string_view state) const {
    const auto& lengths = controller_->stateLengths;
    auto it = lengths.find(state);
    if (it == lengths.end()) return std::nullopt;
    return it->second;
}

void Animator::StartRecording(int frameCount) {
    (void)frameCount;
    recording_ = true;
    recordStart_ = Time::timeAsDouble();
    frozenElapsed_ = 0.0;
}

void Animator::StopRecording() {
    if (!recording_) return;
    // The guard above matters here: a second stop would otherwise overwrite the frozen time with a
    // later one.
    frozenElapsed_ = Time::timeAsDouble() - recordStart_;
    recording_ = false;
}

float Animator::recorderStopTime() const {
    // The subtraction is done in double and only the difference is narrowed, so a large game time
    // does not cost precision.
    return static_cast<float>(recording_ ? Time::timeAsDouble() - recordStart_ : frozenElapsed_);
}

void Animator::SetRecorderStopTime(float seconds) {
    // An infinite or NaN value would stay in the clock and spoil every later reading.
    if (!std::isfinite(seconds)) {
        Log::Warn("Animator: recorder time {} refused", seconds);
        return;
    }
    if (recording_)
        recordStart_ = Time::timeAsDouble() - seconds;
    else
        frozenElapsed_ = seconds;
}

}  // namespace engine
