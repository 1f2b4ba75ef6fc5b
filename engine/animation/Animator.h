#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A parameter store by name, the state played by name and a recorder clock; no clip data.
//
// Only the parameters the controller declares exist. Setting or reading another name, or a
// declared name as another type, is a programming error: debug builds abort with the name in
// the message, release builds ignore the call (reads give false / 0).
class Animator final : public Component {
public:
    Animator();
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    explicit Animator(AnimatorController controller);

    const AnimatorController& controller() const { return *controller_; }

    // Playback speed of the clips; the recorder clock does not depend on it.
    float speed = 1.0f;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Sets the trigger and counts the firing; it stays set until ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // SetTrigger calls on this trigger so far (ResetTrigger does not clear the count).
    int GetTriggerCount(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // Makes `state` the current state. With a table of state lengths an unlisted state is
    // refused (logged) and the current state stays.
    void Play(std::string_view state);
    const std::string& currentState() const { return currentState_; }
    // Seconds the state lasts, from the controller's table; none when it does not list it.
    std::optional<float> GetStateLength(std::string_view state) const;
    std::optional<float> currentStateLength() const { return GetStateLength(currentState_); }

    // The recorder clock. StartRecording resets the elapsed time to 0 and runs it; while it
    // runs it advances with game time; StopRecording freezes it. `frameCount` (the buffer
    // size of a real recorder) has no effect here.
    void StartRecording(int frameCount);
    void StopRecording();
    bool isRecording() const { return recording_; }
    // The elapsed time of the recording in seconds.
    float recorderStopTime() const;
    // Sets the elapsed time; a running clock goes on from there.
    void SetRecorderStopTime(float seconds);

private:
    struct Slot {
        AnimatorParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        int fired = 0;
    };

    void Declare();
    Slot* Lookup(std::string_view name, AnimatorParameterType type, const char* call);
    const Slot* Lookup(std::string_view name, AnimatorParameterType type, const char* call) const;
    // Aborts in debug builds; logs in release builds.
    void Misuse(std::string_view name, AnimatorParameterType type, const char* call,
                             const Slot* found) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, Slot, std::less<>> slots_;
    std::string currentState_;
    bool recording_ = false;
    double recordStart_ = 0.0;    // game time the running clock counts from
    double frozenElapsed_ = 0.0;  // elapsed time while stopped
};

}  // namespace engine
