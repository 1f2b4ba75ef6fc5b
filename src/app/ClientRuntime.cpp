#include "app/ClientRuntime.h"

#include <filesystem>
#include <thread>

#include "app/ClientScene.h"
#include "app/DataDirectory.h"
#include "engine/app/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/Log.h"
#include "engine/services/OffsetClock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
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

    if (!RegisterClientScenes(scenes_, options_, content_, error)) return false;
    scenes_.LoadScene(SceneBuildIndex::kLoading);
    // The loading scene's first frame, of no length: it asks for the game scene, which replaces
    // it right after that frame, before the first command.
    driver_.Step(0.0f);
    if (scenes_.loadedBuildIndex() != SceneBuildIndex::kGame) {
        scenes_.Unload();
        error = "the game scene could not be built (see the log)";
        return false;
    }
    nextFrame_ = std::chrono::steady_clock::now();
    started_ = true;
    engine::Log::Info("client started, data in {}", dataDir_);
    return true;
}

void ClientRuntime::Shutdown() {
    if (!started_ || shutDown_) return;
    shutDown_ = true;
    scenes_.Unload();
    engine::Prefs::Close();
    engine::Log::Shutdown();
}

long ClientRuntime::FramesFor(double seconds) const {
    if (!(seconds > 0)) return 0;
    return engine::HeadlessDriver::FramesFor(static_cast<float>(seconds), frameTime());
}

void ClientRuntime::RunOneFrame() {
    if (options_.realtime) {
        auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameTime()));
        nextFrame_ += step;
        auto now = std::chrono::steady_clock::now();
        if (nextFrame_ > now) std::this_thread::sleep_until(nextFrame_);
        else if (now - nextFrame_ > step * 10) nextFrame_ = now;  // fell far behind: don't race to catch up
    }
    driver_.Step(frameTime());
}

void ClientRuntime::RunFrames(long count) {
    if (options_.realtime) nextFrame_ = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) RunOneFrame();
}

bool ClientRuntime::RunUntil(const std::function<bool()>& done, double maxSeconds) {
    if (options_.realtime) nextFrame_ = std::chrono::steady_clock::now();
    long limit = FramesFor(maxSeconds);
    for (long i = 0; i < limit; ++i) {
        if (done()) return true;
        RunOneFrame();
    }
    return done();
}
