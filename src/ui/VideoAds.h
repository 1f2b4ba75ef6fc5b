#pragma once

#include "engine/core/Ref.h"
#include "state/Enumerations.h"

// The rewarded-video service as the screens ask for a video. The ads manager implements it and sets
// `instance` when it wakes; none without one.
class VideoAds {
public:
    static inline engine::Ref<VideoAds> instance;

    virtual ~VideoAds() = default;

    // Shows a video whose reward is `type`; without a video ready the service says so itself.
    virtual void ShowVideoAd(ADS_REWARD_TYPE type) = 0;
};
