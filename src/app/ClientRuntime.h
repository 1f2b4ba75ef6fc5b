#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/ClientOptions.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"

namespace engine {
class Scene;
}
class ContentPack;

// The running client: its data directory, stores, clock, random source, scene and frames.
class ClientRuntime {
public:
    explicit ClientRuntime(ClientOptions options);
    ~ClientRuntime();

    // Opens the data directory, the log, the preferences and credentials, sets the clock and
    // the random source, and loads the loading scene, which asks for the game scene; the game
    // scene is in place when Start returns. False with a reason when it cannot start.
    bool Start(std::string& error);
    // Flushes the preferences; safe to call twice.
    void Shutdown();

    // The loaded scene (the game scene once started).
    engine::Scene& scene() { return *scenes_.loadedScene(); }
    const ClientOptions& options() const { return options_; }
    const std::string& dataDir() const { return dataDir_; }
    float frameTime() const { return 1.0f / static_cast<float>(options_.fps); }

    // Runs `count` frames of `frameTime()`; with --realtime each keeps wall-clock pace.
    void RunFrames(long count);
    // Runs frames until `done` holds (checked before each frame) or `maxSeconds` of game time
    // passed; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds);
    // Frames a number of seconds takes at the frame rate (whole frames, at least 0).
    long FramesFor(double seconds) const;

private:
    void RunOneFrame();

    ClientOptions options_;
    std::string dataDir_;
    std::shared_ptr<const ContentPack> content_;  // outlives the scene that was built from it
    engine::SceneRegistry scenes_;
    engine::HeadlessDriver driver_;
    std::chrono::steady_clock::time_point nextFrame_;
    bool started_ = false;
    bool shutDown_ = false;
};
