#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/RewardedAds.h"
#include "state/Enumerations.h"
#include "ui/VideoAds.h"

// The rewarded videos, over the platform's rewarded-ads service and its ad units (tried in order
// when a load fails). For now it grants the resurrection video's reward only; a video with another
// reward is shown and grants nothing.
class ManagerAds : public engine::Component, public VideoAds {
public:
    static inline engine::Ref<ManagerAds> instance;

    std::shared_ptr<engine::RewardedAds> ads;  // the platform's service; none on a machine without one
    std::vector<std::string> adUnits;    // configured with the scene
    ADS_REWARD_TYPE pendingReward = ADS_REWARD_TYPE::none;  // what the video being shown grants

    void Awake() override;
    // Starts with the configured service.
    void Start() override;
    void OnDestroy() override;
    // Listens to `service`'s video (and no longer to the one before) and loads the first video.
    void Use(std::shared_ptr<engine::RewardedAds> service);
    // Loads a video from the first ad unit.
    void LoadVideo() { LoadFrom(0); }

    void ShowVideoAd(ADS_REWARD_TYPE type) override;

private:
    // Loads a video from the ad unit at `unit`; a failed load tries the next unit.
    void LoadFrom(size_t unit);
    void OnLoadFailed();
    void OnRewardEarned();
    void OnClosed();

    void StopListening();

    size_t loadingUnit_ = 0;
    std::shared_ptr<engine::RewardedAds> listened_;  // whose video the handlers are on
};
