/*
 * Keeps a scene's coroutines, each in its own heap entry, and resumes those whose wait is over.
 * Start runs a routine up to its first suspension; Resume then records what it waits for, and the
 * fixed-step, timed and end-of-frame passes test that record. Finishing or stopping only sets
 * flags, and Sweep destroys the coroutine frames later. depth_ counts the resumes, passes and
 * frame destructions under way, and Sweep does nothing while it is above zero.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {
// Frame times are floats: a wait due within this much of now is due.
constexpr double kTimeTolerance = 1e-5;
}  // namespace

struct RoutineScheduler::Entry {
    Routine::Handle handle;
    Component* owner = nullptr;
    std::shared_ptr<RoutineStatus> status;
    RoutineWait::Kind kind = RoutineWait::Kind::None;
    double wakeAt = 0.0;
    int frame = 0;       // frame of suspension
    uint64_t epoch = 0;  // physics-step or end-of-frame count at suspension
    std::shared_ptr<RoutineStatus> target;
    bool running = false;
    bool stopped = false;  // finished, failed or stopped: no more resumes
};

RoutineScheduler::RoutineScheduler() = default;

// Frames are destroyed without Finish, so the owners are not touched here.
RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    auto entry = std::make_unique<Entry>();
    entry->handle = routine.Release();
    entry->owner = owner;
    entry->status = std::make_shared<RoutineStatus>();
    entry->status->id = nextId_++;
    entry->status->owner = owner;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    owner->routineCount_ += 1;
    RoutineHandle handle(e.status);
    // The first stretch runs before Start returns, so the handle may already read as finished. The
    // reference stays valid if the routine starts others, since a growing entries_ moves only the
    // pointers.
    Resume(e);
    return handle;
}

void RoutineScheduler::Finish(Entry& e) {
    // A second call changes nothing, so the owner's routineCount_ drops once per routine.
    if (e.stopped) return;
    e.stopped = true;
    e.status->finished = true;
    e.owner->routineCount_ -= 1;
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    e.handle.promise().wait = {};
    ++depth_;
    e.handle.resume();
    --depth_;
    e.running = false;
    if (e.stopped) return;  // stopped from inside
    auto& promise = e.handle.promise();
    if (e.handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& ex) {
                Log::Error("{}: routine failed: {}", e.owner->TypeName(), ex.what());
            } catch (...) {
                Log::Error("{}: routine failed", e.owner->TypeName());
            }
        }
        Finish(e);
        return;
    }
    const RoutineWait& wait = promise.wait;
    // A suspension that set no wait counts as a wait for the next frame.
    e.kind = wait.kind == RoutineWait::Kind::None ? RoutineWait::Kind::NextFrame : wait.kind;
    e.frame = Time::frameCount();
    e.target = wait.target;
    switch (e.kind) {
        case RoutineWait::Kind::GameTime: e.wakeAt = Time::timeAsDouble() + wait.seconds; break;
        case RoutineWait::Kind::RealTime: e.wakeAt = Time::realtimeSinceStartupAsDouble() + wait.seconds; break;
        case RoutineWait::Kind::FixedStep: e.epoch = fixedEpoch_; break;
        case RoutineWait::Kind::EndOfFrame: e.epoch = endEpoch_; break;
        default: break;
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component* owner) {
    // A routine is stopped only on behalf of the component that started it; a handle passed with
    // another owner is ignored.
    if (!handle || handle.status()->finished || handle.status()->owner != owner) return;
    for (auto& e : entries_)
        if (e->status == handle.status()) Finish(*e);
}

void RoutineScheduler::StopOwner(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) Finish(*e);
}

void RoutineScheduler::StopAll() {
    for (auto& e : entries_) Finish(*e);
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started or re-suspended during this pass wait for the next one.
    const size_t n = entries_.size();
    // Keeps Sweep from erasing entries while the loop still indexes them, whatever the resumed
    // routines call.
    ++depth_;
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        // The running check matters if a routine sets off a pass itself: resuming a coroutine that
        // is not suspended is undefined.
        if (!e.stopped && !e.running && ready(e)) Resume(e);
    }
    --depth_;
    Sweep();
}

void RoutineScheduler::ResumeFixedStep() {
    // The count moves on before the pass. With fixedEpoch_ at 5, waits recorded as 5 are due,
    // while a routine that waits again during this pass records 6 and is left for the next step.
    const uint64_t step = fixedEpoch_++;
    ResumeWhere([step](const Entry& e) { return e.kind == RoutineWait::Kind::FixedStep && e.epoch <= step; });
}

void RoutineScheduler::ResumeTimed() {
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double real = Time::realtimeSinceStartupAsDouble();
    ResumeWhere([&](const Entry& e) {
        switch (e.kind) {
            // A wait begun in frame 10 resumes in frame 11 at the earliest, even for zero seconds.
            // With the tolerance, one due at 2.0 passes at 1.999995.
            case RoutineWait::Kind::GameTime: return e.frame < frame && now + kTimeTolerance >= e.wakeAt;
            case RoutineWait::Kind::RealTime: return e.frame < frame && real + kTimeTolerance >= e.wakeAt;
            case RoutineWait::Kind::NextFrame: return e.frame < frame;
            // There is no frame check: a waiter placed after its target in entries_ resumes in the
            // same pass that finishes the target, one placed before it in a later pass.
            case RoutineWait::Kind::Routine: return !e.target || e.target->finished;
            default: return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    const uint64_t end = endEpoch_++;
    ResumeWhere([end](const Entry& e) { return e.kind == RoutineWait::Kind::EndOfFrame && e.epoch <= end; });
}

void RoutineScheduler::Sweep() {
    if (depth_ > 0) return;
    // Destroying a frame runs its locals' destructors, which may stop or start routines:
    // take the finished entries out first.
    std::vector<std::unique_ptr<Entry>> gone;
    // A routine that is stopped but still running keeps its entry for a later sweep, because only
    // a suspended frame may be destroyed.
    for (auto& e : entries_)
        if (e->stopped && !e->running) gone.push_back(std::move(e));
    if (gone.empty()) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e; });
    ++depth_;
    for (auto& e : gone) e->handle.destroy();
    --depth_;
}

void RoutineScheduler::HandOver(RoutineScheduler& to, const std::function<bool(const Component*)>& moves) {
    // A wait for a physics step or an end of frame counts this scheduler's passes: carry over
    // how many passes ahead it is due, counted in `to`'s.
    auto rebase = [](uint64_t epoch, uint64_t from, uint64_t into) { return into + (epoch > from ? epoch - from : 0); };
    for (auto& e : entries_) {
        // Stopped entries stay behind for this scheduler's own Sweep.
        if (e->stopped || e->running || !moves(e->owner)) continue;
        // An epoch of 8, with this count at 8 and that of `to` at 3, becomes 3 and is due at the
        // next step of `to`.
        if (e->kind == RoutineWait::Kind::FixedStep) e->epoch = rebase(e->epoch, fixedEpoch_, to.fixedEpoch_);
        if (e->kind == RoutineWait::Kind::EndOfFrame) e->epoch = rebase(e->epoch, endEpoch_, to.endEpoch_);
        to.entries_.push_back(std::move(e));
    }
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e; });
}

size_t RoutineScheduler::running() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

}  // namespace engine
