/*
 * Queues a fill and a show outcome before asking the ads manager, if there is one, to load.
 */
#include "economy/ads/LocalRewardedAds.h"

#include <utility>

#include "economy/ads/ManagerAds.h"

void LocalRewardedAds::QueueVideo(engine::AdShowOutcome outcome) {
    service->PushLoad(engine::AdLoadOutcome::Fill());
    service->PushShow(std::move(outcome));
    if (ManagerAds* manager = ManagerAds::instance.get()) manager->LoadVideo();
}
