#pragma once

#include <cstdint>
#include <memory>

namespace engine {

struct RoutineStatus;

// What a suspended routine waits for. Set by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, GameTime, RealTime, FixedStep, EndOfFrame, NextFrame, Routine };

    Kind kind = Kind::None;
    double seconds = 0.0;  // GameTime / RealTime: how long, from the moment of suspension
    std::shared_ptr<RoutineStatus> target;  // Routine

    void GameTime(double s) { *this = {Kind::GameTime, s, nullptr}; }
    void RealTime(double s) { *this = {Kind::RealTime, s, nullptr}; }
    void FixedStep() { *this = {Kind::FixedStep, 0.0, nullptr}; }
    void EndOfFrame() { *this = {Kind::EndOfFrame, 0.0, nullptr}; }
    void NextFrame() { *this = {Kind::NextFrame, 0.0, nullptr}; }
    void RoutineEnd(std::shared_ptr<RoutineStatus> t) { *this = {Kind::Routine, 0.0, std::move(t)}; }
};

}  // namespace engine
