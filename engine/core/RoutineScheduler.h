#pragma once

#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The waiting routines of one scene, resumed at their points of the frame in start order.
// Stopped routines are flagged at once and their coroutine frames destroyed at the next safe
// point (never while they run).
class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const RoutineHandle& handle, const Component* owner);
    void StopOwner(const Component* owner);
    void StopAll();

    // After each physics step.
    void ResumeFixedStep();
    // After the Update callbacks: game time, real time, next frame, other routines.
    void ResumeTimed();
    // After the LateUpdate callbacks.
    void ResumeEndOfFrame();
    // Destroys the frames of finished and stopped routines.
    void Sweep();

    // Moves the running routines whose owner `moves` to `to` (between frames, none running):
    // they keep waiting for what they wait for, after `to`'s own routines.
    void HandOver(RoutineScheduler& to, const std::function<bool(const Component*)>& moves);

    size_t running() const;

private:
    struct Entry;
    void Resume(Entry& e);
    void Finish(Entry& e);
    template <typename Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t fixedEpoch_ = 0;
    uint64_t endEpoch_ = 0;
    int depth_ = 0;  // nested resumes: no sweeping inside
};

}  // namespace engine
