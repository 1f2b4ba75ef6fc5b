#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/ads/AdPaidMeal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/RewardedAds.h"
#include "engine/time/Routine.h"
#include "state/ConfigRefs.h"
#include "state/Enumerations.h"
#include "ui/VideoAds.h"

// Keeps one rewarded video ready from the platform's ads service and turns a watched video into its
// reward. With no video loading it walks down its ad units, one per poll, and at the end of the list
// gives the character the no-ads buff, which makes the ad-gated offers free.
class ManagerAds : public engine::Component, public VideoAds {
public:
    static inline engine::Ref<ManagerAds> instance;

    // The poll and the re-arm, in seconds of real time.
    static constexpr float kCheckLoadPeriod = 15;
    static constexpr float kAutoCheckPeriod = 130;
    // The fallback chain's length with enough ad units.
    static constexpr int kChainUnits = 6;

    std::shared_ptr<engine::RewardedAds> ads;  // the platform's service; none on a machine without one
    engine::RewardedVideo* videoAd = nullptr;  // the service's shared video, taken at start
    std::string appID;
    BuffDataRef noAdsBuff;  // the no-ads buff's definition, set with the scene
    std::vector<std::string> videoAdID;  // the ad units; the chain requests them from the sixth down
    int numVideoAd = kChainUnits;  // the next request uses index numVideoAd - 1
    bool lockAdLoad = false;  // while set the chain requests nothing
    bool lockCheckLoad = false;  // while set the poll looks at the service
    engine::Ref<AdPaidMeal> buff;  // the meal whose video is being shown
    int rubiesCount = 0;
    bool isRubies = false;  // a free-ruby offer is being shown
    engine::Ref<engine::GameObject> indicator_market;
    std::vector<engine::Ref<engine::GameObject>> indicator_market_free_get;
    ADS_REWARD_TYPE reward_type = ADS_REWARD_TYPE::none;
    int reward_count = 0;

    void Awake() override;
    // Starts on the configured service.
    void Start() override;
    void OnDestroy() override;
    // Starts over on `service`: the routines, the chain and the pending rewards begin afresh.
    void Use(std::shared_ptr<engine::RewardedAds> service);
    // Requests a video from the current unit at once, outside the poll (the local stand-in has one
    // only on demand).
    void LoadVideo();

    engine::Routine CheckLoadAd();
    engine::Routine AutoCheckAdvancedVideo();
    static engine::AdRequest AdRequestBuild() { return engine::RewardedAds::BuildRequest(); }
    engine::Routine RequestVideoAd(int id, int num);
    // One step of the fallback chain.
    void CheckAdStatus();

    void ShowVideoAd(AdPaidMeal& _buff);
    void ShowVideoAd(ADS_REWARD_TYPE type) override;
    void ShowVideoAd(ADS_REWARD_TYPE type, int count);
    void ShowVideoAd(int rubies);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad() {}
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    // Gives the selected character the no-ads buff, or raises its entry to the maximum.
    void GiveNoAdsBuff();
    // How many units the chain walks: six, or fewer when fewer are configured.
    int ChainLength() const;

private:
    // The four handlers are on `videoAd` at most once.
    void AddHandlers();
    void RemoveHandlers();
    void ShowIndicators(bool shown);
    void HideFreeGetIndicators();
    // A typed video's show; false without a video ready.
    bool ShowWhenReady();
    void GrantTyped();

    bool listening_ = false;
};
