#pragma once

#include <string>

namespace engine {

// How far a scene load asked for with `SceneRegistry::LoadSceneAsync` has come. The load is
// carried out between frames: until then `progress()` is 0, afterwards `isDone()` holds and
// `progress()` is 1. A load that could not be carried out is done with an `error()`.
class AsyncOperation {
public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.0f; }
    int buildIndex() const { return buildIndex_; }
    // Empty unless the load failed or was overtaken by a later request.
    const std::string& error() const { return error_; }

private:
    friend class SceneRegistry;

    void Finish(std::string error = {}) {
        done_ = true;
        error_ = std::move(error);
    }

    int buildIndex_ = -1;
    bool done_ = false;
    std::string error_;
};

}  // namespace engine
