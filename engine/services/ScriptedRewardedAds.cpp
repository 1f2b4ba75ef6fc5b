/*
 * Plays an ad network from two queues of scripted outcomes. Load and Show each take their outcome
 * at once but only post its events, so handlers run later, from Deliver. A successful load must
 * therefore be delivered before Show has a video to spend.
 */
#include "engine/services/ScriptedRewardedAds.h"

#include "engine/services/Log.h"
#include "engine/services/ServiceTexts.h"

namespace engine {

ScriptedRewardedAds::ScriptedRewardedAds(WhenUnscripted mode) {
    if (mode == WhenUnscripted::NoFill) {
        loads_.SetFallback(AdLoadOutcome::NoFill(kNoAdFill));
        shows_.SetFallback(AdShowOutcome::ClosedEarly());
    }
}

void ScriptedRewardedAds::Initialize(const std::string& applicationId) { applicationId_ = applicationId; }

void ScriptedRewardedAds::Load(const AdRequest&, const std::string& adUnitId) {
    loadRequests_.push_back(adUnitId);
    // Next can throw when nothing is scripted; the request is recorded by then, but no event is
    // posted.
    const AdLoadOutcome outcome = loads_.Next();
    pending_.Post([this, outcome] {
        // Set at delivery, so a failed load also clears a video loaded earlier.
        loaded_ = outcome.loaded;
        AdEventArgs args;
        args.event = outcome.loaded ? AdEvent::Loaded : AdEvent::FailedToLoad;
        args.error = outcome.error;
        Raise(args);
    });
}

void ScriptedRewardedAds::Show() {
    if (!loaded_) {
        Log::Debug("rewarded ads: no video loaded to show");
        return;
    }
    loaded_ = false;  // a video is shown once
    ++shows_made_;
    const AdShowOutcome outcome = shows_.Next();
    if (outcome.rewarded) {
        AdEventArgs reward;
        reward.event = AdEvent::RewardEarned;
        reward.rewardType = outcome.rewardType;
        reward.rewardAmount = outcome.rewardAmount;
        pending_.Post([this, reward] { Raise(reward); });
    }
    // Queued after the reward, if there is one, and for an early close too.
    pending_.Post([this] {
        AdEventArgs closed;
        closed.event = AdEvent::Closed;
        Raise(closed);
    });
}

}  // namespace engine
