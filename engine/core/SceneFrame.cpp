#include "engine/core/GameObject.h"
#include "engine/core/Invoke.h"
#include "engine/core/Scene.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <exception>

namespace engine {

namespace {

template <typename Call>
void RunSystem(SceneSystem& system, const char* what, Call&& call) {
    try {
        call(system);
    } catch (const std::exception& e) {
        Log::Error("scene system {} failed: {}", what, e.what());
    } catch (...) {
        Log::Error("scene system {} failed", what);
    }
}

}  // namespace

void Scene::RunFrame(float unscaledDeltaTime) {
    const int steps = Time::BeginFrame(unscaledDeltaTime);
    for (int i = 0; i < steps; ++i) RunFixedStep(Time::fixedDeltaTime());
    RunStarts();
    RunPhase(updateList_, &Component::Update, "Update");
    routines_.ResumeTimed();
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < systems_.size(); ++i)
        RunSystem(*systems_[i], "AgentsStep", [&](SceneSystem& s) { s.AgentsStep(*this, dt); });
    RunPhase(lateUpdateList_, &Component::LateUpdate, "LateUpdate");
    routines_.ResumeEndOfFrame();
    ReleaseDestroyed();
    routines_.Sweep();
}

void Scene::RunFixedStep(float dt) {
    Time::BeginFixedStep();
    RunPhase(fixedUpdateList_, &Component::FixedUpdate, "FixedUpdate");
    for (size_t i = 0; i < systems_.size(); ++i)
        RunSystem(*systems_[i], "PhysicsStep", [&](SceneSystem& s) { s.PhysicsStep(*this, dt); });
    routines_.ResumeFixedStep();
    Time::EndFixedStep();
}

void Scene::RunStarts() {
    // Starts may enable or make more components: they start in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        c->startQueued_ = false;
        if (!c->live_ || c->started_ || c->releaseQueued_) continue;  // queued again on its next OnEnable
        c->started_ = true;
        Invoke(c, &Component::Start, "Start");
    }
    startQueue_.clear();
}

void Scene::RunPhase(std::vector<Component*>& list, void (Component::*callback)(), const char* what) {
    // Components added during the pass wait for the next frame; list entries stay valid until
    // the release at the end of the frame.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->live_ && c->started_ && !c->releaseQueued_) Invoke(c, callback, what);
    }
}

}  // namespace engine
