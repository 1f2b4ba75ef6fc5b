#include "economy/ads/ManagerAds.h"

#include <string>
#include <utility>

#include "economy/ads/AdsTexts.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "ui/ManagerCanvas.h"

void ManagerAds::Awake() {
    instance = this;
    VideoAds::instance = this;
}

void ManagerAds::Start() { Use(ads); }

void ManagerAds::OnDestroy() { StopListening(); }

void ManagerAds::Use(std::shared_ptr<engine::RewardedAds> service) {
    StopListening();
    ads = std::move(service);
    pendingReward = ADS_REWARD_TYPE::none;
    if (!ads) return;
    engine::RewardedVideo& video = ads->Video();
    video.AddHandler(engine::AdEvent::FailedToLoad, this, [this](const engine::AdEventArgs&) { OnLoadFailed(); });
    video.AddHandler(engine::AdEvent::RewardEarned, this, [this](const engine::AdEventArgs&) { OnRewardEarned(); });
    video.AddHandler(engine::AdEvent::Closed, this, [this](const engine::AdEventArgs&) { OnClosed(); });
    listened_ = ads;
    LoadFrom(0);
}

void ManagerAds::StopListening() {
    if (!listened_) return;
    engine::RewardedVideo& video = listened_->Video();
    for (engine::AdEvent event : {engine::AdEvent::FailedToLoad, engine::AdEvent::RewardEarned, engine::AdEvent::Closed})
        video.RemoveHandler(event, this);
    listened_ = nullptr;
}

void ManagerAds::ShowVideoAd(ADS_REWARD_TYPE type) {
    if (ads && ads->Video().IsLoaded()) {
        pendingReward = type;
        ads->Video().Show();
        return;
    }
    engine::Log::Debug("rewarded video: none is ready");
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) canvas->ServerError(std::string(AdsTexts::kNoAds));
    if (ads) LoadFrom(0);
}

void ManagerAds::LoadFrom(size_t unit) {
    if (!ads || unit >= adUnits.size()) return;
    loadingUnit_ = unit;
    ads->Video().Load(engine::RewardedAds::BuildRequest(), adUnits[unit]);
}

void ManagerAds::OnLoadFailed() { LoadFrom(loadingUnit_ + 1); }

void ManagerAds::OnRewardEarned() {
    if (pendingReward != ADS_REWARD_TYPE::ressurection) return;
    // Granted once: the close that follows finds nothing pending.
    pendingReward = ADS_REWARD_TYPE::none;
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) canvas->RessurectionPaid();
    engine::Analytics::CustomEvent(AdsTexts::kDoneRessurection);
}

void ManagerAds::OnClosed() {
    // Closed before the reward: the resurrection is the free one.
    const ADS_REWARD_TYPE closed = pendingReward;
    pendingReward = ADS_REWARD_TYPE::none;
    if (closed == ADS_REWARD_TYPE::ressurection)
        if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) canvas->RessurectionFree();
    LoadFrom(0);  // the next request finds a video ready
}
