#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ClientOptions.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/app/SceneRegistry.h"
#include "engine/window/FramePainter.h"
#include "engine/window/Window.h"

namespace engine {
class Scene;
}
struct ContentPack;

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

    // The most frames one command may run (over six months of game time at 60 a second).
    static constexpr long kMaxFrames = 1'000'000'000;

    // Runs `count` frames of `frameTime()`; with --realtime each keeps wall-clock pace. A stop
    // signal (StopSignals) ends this and RunUntil early.
    void RunFrames(long count);
    // Runs frames until `done` holds (checked before each frame) or `maxFrames` ran; answers
    // whether it held.
    bool RunUntil(const std::function<bool()>& done, long maxFrames);
    // Frames a number of seconds takes at the frame rate (whole frames); none when `seconds` is
    // negative, not a number or more than kMaxFrames frames.
    std::optional<long> FramesFor(double seconds) const;
    // The seconds kMaxFrames take at the frame rate.
    double maxSeconds() const { return static_cast<double>(kMaxFrames) * frameTime(); }

    // Whether frames are shown in a window (not --headless and a display was found).
    bool windowed() const { return window_ != nullptr; }
    // The user closed the window: the client should stop.
    bool windowClosed() const { return windowClosed_; }
    // One frame between commands (in the window, or headless with --realtime), paced by the
    // target frame rate and vertical sync, of the real time since the previous one.
    void RunIdleFrame();
    // Draws the current frame (off-screen when headless, the same way) and writes it as a PNG.
    bool Screenshot(const std::string& path, std::string& error);

private:
    void RunOneFrame();
    void StepAndShow(float dt);

    ClientOptions options_;
    std::string dataDir_;
    std::shared_ptr<const ContentPack> content_;  // outlives the scene that was built from it
    engine::SceneRegistry scenes_;
    engine::HeadlessDriver driver_;
    std::chrono::steady_clock::time_point nextFrame_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::FramePainter> offscreen_;  // headless screenshots
    bool windowClosed_ = false;
    bool presentFailed_ = false;
    std::chrono::steady_clock::time_point lastIdleFrame_;
    bool started_ = false;
    bool shutDown_ = false;
};
