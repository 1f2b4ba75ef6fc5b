#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/PendingEvents.h"
#include "engine/services/RewardedAds.h"
#include "engine/services/ScriptedQueue.h"

namespace engine {

// What one load request ends in.
struct AdLoadOutcome {
    bool loaded = false;
    std::string error;  // when not loaded
    static AdLoadOutcome Fill() { return {true, {}}; }
    static AdLoadOutcome NoFill(std::string error) { return {false, std::move(error)}; }
};

// What one showing ends in: watched to the end (the reward, then the close) or closed early.
struct AdShowOutcome {
    bool rewarded = false;
    std::string rewardType;
    double rewardAmount = 0;
    static AdShowOutcome Watched(std::string type = "reward", double amount = 1) {
        return {true, std::move(type), amount};
    }
    static AdShowOutcome ClosedEarly() { return {}; }
};

// The rewarded-ads stand-in: every load and every showing takes the next outcome a test queued, and
// its events wait until `Deliver` hands them to the handlers (the main thread calls it each frame).
// Strict by default: a load or showing without a queued outcome is a test fault and throws. Made
// with `NoFill`, an unscripted load fails with kNoAdFill, as on a machine without an ads network.
class ScriptedRewardedAds final : public RewardedAds, public RewardedVideo {
public:
    enum class WhenUnscripted { Throw, NoFill };

    explicit ScriptedRewardedAds(WhenUnscripted mode = WhenUnscripted::Throw);
    // Waiting events refer to the service: it stays where it was made.
    ScriptedRewardedAds(const ScriptedRewardedAds&) = delete;
    ScriptedRewardedAds& operator=(const ScriptedRewardedAds&) = delete;

    void PushLoad(AdLoadOutcome outcome) { loads_.Push(std::move(outcome)); }
    void PushShow(AdShowOutcome outcome) { shows_.Push(std::move(outcome)); }

    void Initialize(const std::string& applicationId) override;
    RewardedVideo& Video() override { return *this; }

    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return loaded_; }
    void Show() override;

    // Hands the waiting events to the handlers; returns how many were delivered.
    std::size_t Deliver() { return pending_.Deliver(); }
    std::size_t Pending() const { return pending_.Count(); }

    // What the game asked for, for tests to read.
    const std::optional<std::string>& ApplicationId() const { return applicationId_; }
    const std::vector<std::string>& LoadRequests() const { return loadRequests_; }
    int ShowCount() const { return shows_made_; }

private:
    ScriptedQueue<AdLoadOutcome> loads_{"the rewarded-ads loads"};
    ScriptedQueue<AdShowOutcome> shows_{"the rewarded-ads showings"};
    PendingEvents pending_;
    std::optional<std::string> applicationId_;
    std::vector<std::string> loadRequests_;
    int shows_made_ = 0;
    bool loaded_ = false;
};

}  // namespace engine
