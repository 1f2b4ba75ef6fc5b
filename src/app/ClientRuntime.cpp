/*
 * Brings the client up, advances it frame by frame and takes it down in order. Start opens the
 * log, clock, storage and optional window before it loads the scenes, and the frame calls rely on
 * it having succeeded. Driven frames advance by a fixed frame time, with or without wall-clock
 * pacing, while idle frames advance by the time that really passed; both go through StepAndShow,
 * which handles window events, steps the game and presents it.
 */
#include "app/ClientRuntime.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/ClientScene.h"
#include "app/ClientTexts.h"
#include "app/DataDirectory.h"
#include "app/StopSignals.h"
#include "app/WorldLabels.h"
#include "engine/app/MainLoop.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/render/TargetFrameRate.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/Log.h"
#include "engine/services/OffsetClock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "engine/window/FramePacing.h"
#include "shell/SceneBuildIndex.h"

ClientRuntime::ClientRuntime(ClientOptions options) : options_(std::move(options)) {}

ClientRuntime::~ClientRuntime() { Shutdown(); }

bool ClientRuntime::Start(std::string& error) {
    dataDir_ = ResolveDataDirectory(options_.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);
    if (ec) {
        error = "cannot create the data directory " + dataDir_ + ": " + ec.message();
        return false;
    }
    engine::Log::Init(dataDir_);

    if (!options_.clock.empty()) {
        std::string why;
        auto start = engine::DateTime::ParseIso(options_.clock, why);
        if (!start) {
            error = "--clock: " + why;
            return false;
        }
        // The clock then runs with the frames the client drives.
        engine::Clock::Set(std::make_unique<engine::OffsetClock>(*start, [] { return engine::Time::unscaledTimeAsDouble(); }));
    }
    if (options_.seed) engine::Random::Seed(*options_.seed);

    engine::Prefs::Open(dataDir_);
    engine::Credentials::Open(dataDir_);
    engine::Time::Reset();

    if (!options_.headless) {
        std::string why;
        window_ = engine::Window::Open(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight, why);
        // A window that cannot open is no error: window_ stays empty and the client goes on as if
        // headless.
        if (window_) window_->painter().SetLabeller(WorldLabel);
        else std::cerr << client_texts::kNoWindow << why << client_texts::kRunningHeadless << "\n";
    }

    if (!RegisterClientScenes(scenes_, options_, content_, error)) return false;
    scenes_.LoadScene(SceneBuildIndex::kLoading);
    // The loading scene's first frame, of no length: it asks for the game scene, which replaces
    // it right after that frame, before the first command.
    driver_.Step(0.0f);
    if (scenes_.loadedBuildIndex() != SceneBuildIndex::kGame) {
        // Unloaded here because started_ is still false, which makes Shutdown return without doing
        // anything.
        scenes_.Unload();
        error = "the game scene could not be built (see the log)";
        return false;
    }
    // Both timers start after loading, so the time that took is not owed to the first frame.
    nextFrame_ = lastIdleFrame_ = std::chrono::steady_clock::now();
    started_ = true;
    if (window_) {
        std::string why;
        if (!window_->Present(scene(), why)) engine::Log::Warn("the window cannot show frames: {}", why);
    }
    engine::Log::Info("client started, data in {}", dataDir_);
    return true;
}

void ClientRuntime::Shutdown() {
    // Runs at most once and only after a successful Start, so an explicit call followed by the
    // destructor is harmless.
    if (!started_ || shutDown_) return;
    shutDown_ = true;
    // The scenes go first, while the window, preferences and log they may use still exist; the log
    // closes last.
    scenes_.Unload();
    window_.reset();
    offscreen_.reset();
    engine::Prefs::Close();
    engine::Log::Shutdown();
}

std::optional<long> ClientRuntime::FramesFor(double seconds) const {
    // The quotient is checked before the conversion to a frame count: with a frame time of 0.02,
    // 10 seconds is tested as 500 frames. NaN, infinity and negative times give no count.
    if (!std::isfinite(seconds) || seconds < 0 || seconds / frameTime() > static_cast<double>(kMaxFrames))
        return std::nullopt;
    // Within kMaxFrames the count fits the driver's int.
    return engine::HeadlessDriver::FramesFor(static_cast<float>(seconds), frameTime());
}

void ClientRuntime::RunOneFrame() {
    if (options_.realtime) {
        auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameTime()));
        // The deadline moves by whole steps from the previous one, so a late wake-up shortens the
        // next wait and does not add up. With steps of 20 ms, being 100 ms late is caught up
        // without sleeping, while more than 200 ms late restarts the pace from now.
        nextFrame_ += step;
        auto now = std::chrono::steady_clock::now();
        if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
        else if (now - nextFrame_ > step * 10) nextFrame_ = now;  // fell far behind: don't race to catch up
    }
    StepAndShow(frameTime());
    // Keeps the time spent on driven frames out of the next idle frame's measured length.
    lastIdleFrame_ = std::chrono::steady_clock::now();
}

void ClientRuntime::StepAndShow(float dt) {
    // A closed window is only recorded here; the current frame still runs to its end.
    if (window_ && !window_->PumpEvents(scene())) windowClosed_ = true;
    driver_.Step(dt);
    if (!window_) return;
    std::string why;
    if (!window_->Present(scene(), why) && !presentFailed_) {
        presentFailed_ = true;  // said once; the game goes on without pictures
        engine::Log::Warn("the window cannot show frames: {}", why);
    }
}

void ClientRuntime::RunIdleFrame() {
    const int refresh = window_ ? window_->refreshRate() : 0;
    const double interval = engine::FrameInterval(engine::QualitySettings::vSyncCount(), engine::TargetFrameRate::Get(),
                                                  refresh, options_.fps);
    const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(interval));
    // Returns at once when that moment has already passed.
    std::this_thread::sleep_until(lastIdleFrame_ + step);
    const auto now = std::chrono::steady_clock::now();
    const double elapsed = std::chrono::duration<double>(now - lastIdleFrame_).count();
    lastIdleFrame_ = now;
    // A stall (a suspended process, a dragged window) does not pour its time into one frame.
    StepAndShow(static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(engine::MainLoop::kDefaultMaximumDeltaTime))));
}

bool ClientRuntime::Screenshot(const std::string& path, std::string& error) {
    // Presents first so that the saved picture shows the current state of the scene.
    if (window_) return window_->Present(scene(), error) && window_->SaveScreenshot(path, error);
    if (!offscreen_) {
        // Created on the first screenshot without a window and kept for later ones.
        offscreen_ = std::make_unique<engine::FramePainter>();
        offscreen_->SetLabeller(WorldLabel);
    }
    return offscreen_->Paint(scene(), nullptr, error) && offscreen_->target().SavePng(path, error);
}

void ClientRuntime::RunFrames(long count) {
    // Restarts the pace, so time spent waiting between runs is not made up with a burst of frames.
    if (options_.realtime) nextFrame_ = std::chrono::steady_clock::now();
    for (long i = 0; i < count && !StopSignals::Received(); ++i) RunOneFrame();
}

bool ClientRuntime::RunUntil(const std::function<bool()>& done, long maxFrames) {
    if (options_.realtime) nextFrame_ = std::chrono::steady_clock::now();
    for (long i = 0; i < maxFrames && !StopSignals::Received(); ++i) {
        // Tested before each frame, so a condition that already holds costs none.
        if (done()) return true;
        RunOneFrame();
    }
    // Tests once more for the state the last frame left: with maxFrames 3, up to three frames run
    // and the condition is tested up to four times. A stop signal also ends here, and the result
    // still tells whether the condition holds.
    return done();
}
