#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/ScriptedRewardedAds.h"

// The rewarded-ads service of this machine, which has no ads network: every load fails unless a
// video was queued (the client's script may queue one); its events reach the game each frame.
class LocalRewardedAds : public engine::Component {
public:
    static inline engine::Ref<LocalRewardedAds> instance;

    std::shared_ptr<engine::ScriptedRewardedAds> service =
        std::make_shared<engine::ScriptedRewardedAds>(engine::ScriptedRewardedAds::WhenUnscripted::NoFill);

    void Awake() override { instance = this; }
    void Update() override { service->Deliver(); }

    // Queues a video that loads and whose showing ends as `outcome`, and has the ads manager load it.
    void QueueVideo(engine::AdShowOutcome outcome);
};
