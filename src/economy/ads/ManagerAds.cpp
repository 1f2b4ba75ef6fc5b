/*
 * Runs the rewarded-video cycle as two timed routines and a set of service events that share a few
 * flags. CheckLoadAd polls while lockCheckLoad is set and steps CheckAdStatus down the ad units;
 * finding a loaded video pauses it until the flag is set again. A show call first records what is
 * owed in reward_type, isRubies or buff, and HandleUserEarnedReward looks at them in that order to
 * pay it. Use has to run first, since it sets videoAd and starts both routines.
 */
#include "economy/ads/ManagerAds.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/ads/AdsTexts.h"
#include "economy/ads/NoAdsBuff.h"
#include "economy/shop/MailGrant.h"
#include "economy/shop/ManagerMarket.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/services/Analytics.h"
#include "engine/services/Log.h"
#include "engine/time/WaitForNextFrame.h"
#include "engine/time/WaitForSecondsRealtime.h"
#include "ui/ManagerCanvas.h"
#include "world/player/PlayerSession.h"

namespace {

ManagerCanvas* Canvas() { return ManagerCanvas::instance.get(); }

// The character the rewards go to; none at the sign-in screens.
CustomComponents::Character* Selected() {
    PlayerSession* session = PlayerSession::instance.get();
    return session ? session->SelectedCharacter().get() : nullptr;
}

}  // namespace

void ManagerAds::Awake() {
    instance = this;
    VideoAds::instance = this;
}

void ManagerAds::Start() { Use(ads); }

// The handlers capture this component, and the shared service may outlive it.
void ManagerAds::OnDestroy() { RemoveHandlers(); }

// Four configured units give 4; nine give 6, and the chain leaves the last three alone.
int ManagerAds::ChainLength() const { return std::min<int>(kChainUnits, static_cast<int>(videoAdID.size())); }

void ManagerAds::Use(std::shared_ptr<engine::RewardedAds> service) {
    StopAllRoutines();
    // The handlers come off while videoAd still points at the old service's video, before the move
    // below can free that service.
    RemoveHandlers();
    ads = std::move(service);
    videoAd = ads ? &ads->Video() : nullptr;
    if (videoAdID.size() < static_cast<size_t>(kChainUnits))
        engine::Log::Debug("rewarded video: {} ad units, the chain walks them only", videoAdID.size());
    if (ManagerMarket* market = ManagerMarket::instance.get(); market && market->configsCraftItems.empty())
        engine::Log::Debug("rewarded video: no resources for the resource reward, it grants nothing");
    numVideoAd = ChainLength();
    lockAdLoad = false;
    lockCheckLoad = false;
    buff = nullptr;
    rubiesCount = 0;
    isRubies = false;
    reward_type = ADS_REWARD_TYPE::none;
    reward_count = 0;
    if (!ads) return;
    ads->Initialize(appID);
    StartRoutine(CheckLoadAd());
    StartRoutine(AutoCheckAdvancedVideo());
}

void ManagerAds::LoadVideo() {
    if (!videoAd) return;
    RemoveHandlers();
    // numVideoAd is not stepped: at 6 this requests index 5, and the next CheckAdStatus requests
    // index 5 again.
    StartRoutine(RequestVideoAd(0, std::max(numVideoAd - 1, 0)));
}

engine::Routine ManagerAds::CheckLoadAd() {
    lockCheckLoad = true;
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kCheckLoadPeriod);
        if (!lockCheckLoad) continue;
        if (videoAd && videoAd->IsLoaded()) {
            lockCheckLoad = false;
            ShowIndicators(true);
        } else {
            CheckAdStatus();
            ShowIndicators(false);
        }
    }
}

engine::Routine ManagerAds::AutoCheckAdvancedVideo() {
    for (;;) {
        co_await engine::WaitForSecondsRealtime(kAutoCheckPeriod);
        // Acts only on a paused poll, that is after CheckLoadAd found a video. The poll then looks
        // again within 15 seconds, so a video that is no longer ready gets noticed.
        if (lockCheckLoad) continue;
        lockCheckLoad = true;
        lockAdLoad = false;
    }
}

engine::Routine ManagerAds::RequestVideoAd(int, int num) {
    co_await engine::WaitForNextFrame();
    // With no units configured LoadVideo still asks for index 0, which the size test drops.
    if (!videoAd || num < 0 || static_cast<size_t>(num) >= videoAdID.size()) co_return;
    videoAd->Load(AdRequestBuild(), videoAdID[static_cast<size_t>(num)]);
    AddHandlers();
}

void ManagerAds::CheckAdStatus() {
    if (lockAdLoad) return;
    // With six units, successive calls request indices 5 down to 0. The seventh brings the count
    // to -1: requests stop, the count goes back to 6 and the character gets the buff.
    numVideoAd -= 1;
    if (numVideoAd >= 0) {
        RemoveHandlers();
        StartRoutine(RequestVideoAd(0, numVideoAd));
        return;
    }
    lockAdLoad = true;
    numVideoAd = ChainLength();
    GiveNoAdsBuff();
}

void ManagerAds::ShowVideoAd(AdPaidMeal& _buff) {
    if (!videoAd || !videoAd->IsLoaded()) {
        engine::Log::Debug("{}", AdsTexts::kNotLoaded);
        return;
    }
    // reward_type and isRubies stay untouched, as the meal is paid only when neither is set.
    buff = &_buff;
    videoAd->Show();
}

void ManagerAds::ShowVideoAd(ADS_REWARD_TYPE type) {
    // Recorded only with a video ready, so a failed attempt leaves no type behind for a later
    // video to pay. It must precede Show, as the reward handler reads it.
    if (videoAd && videoAd->IsLoaded()) reward_type = type;
    ShowWhenReady();
}

void ManagerAds::ShowVideoAd(ADS_REWARD_TYPE type, int count) {
    if (videoAd && videoAd->IsLoaded()) {
        reward_type = type;
        reward_count = count;
    }
    ShowWhenReady();
}

bool ManagerAds::ShowWhenReady() {
    if (videoAd && videoAd->IsLoaded()) {
        videoAd->Show();
        return true;
    }
    engine::Log::Debug("{}", AdsTexts::kNotLoaded);
    if (ManagerCanvas* canvas = Canvas()) canvas->ServerError(std::string(AdsTexts::kNoAds));
    // A failed attempt moves the chain on at once, unless lockAdLoad holds it, instead of waiting
    // for the next poll.
    CheckAdStatus();
    return false;
}

void ManagerAds::ShowVideoAd(int rubies) {
    if (!videoAd || !videoAd->IsLoaded()) {
        engine::Log::Debug("{}", AdsTexts::kNotLoaded);
        return;
    }
    isRubies = true;
    rubiesCount = rubies;
    videoAd->Show();
    ShowIndicators(false);
}

void ManagerAds::HandleRewardedAdLoaded() {
    engine::Log::Debug("{}", AdsTexts::kReady);
    CustomComponents::Character* character = Selected();
    // With a video to watch again, the offers stop being free.
    if (character) EndNoAdsBuff(*character, noAdsBuff.get());
}

void ManagerAds::GiveNoAdsBuff() {
    CustomComponents::Character* character = Selected();
    // The :: picks the free function, which this member's name would otherwise hide.
    if (character) ::GiveNoAdsBuff(*character, noAdsBuff, Canvas());
}

void ManagerAds::GrantTyped() {
    ManagerMarket* market = ManagerMarket::instance.get();
    CustomComponents::Character* character = Selected();
    ItemDataRef item;
    std::string_view event;
    if (market) {
        switch (reward_type) {
            case ADS_REWARD_TYPE::rubies: item = market->configRubies, event = AdsTexts::kDoneRubies; break;
            case ADS_REWARD_TYPE::silver: item = market->configSilver, event = AdsTexts::kDoneSilver; break;
            case ADS_REWARD_TYPE::health: item = market->configBottleHealth, event = AdsTexts::kDoneHealth; break;
            case ADS_REWARD_TYPE::energy: item = market->configBottleEnergy, event = AdsTexts::kDoneEnergy; break;
            case ADS_REWARD_TYPE::upgrade: item = market->configUpgradeDust, event = AdsTexts::kDoneUpgrade; break;
            case ADS_REWARD_TYPE::resource:
                event = AdsTexts::kDoneResource;
                if (!market->configsCraftItems.empty()) {
                    // Range must leave out its upper bound: with three items, a pick of 3 would be
                    // past the end.
                    const int pick = engine::Random::Range(0, static_cast<int>(market->configsCraftItems.size()));
                    item = market->configsCraftItems[static_cast<size_t>(pick)];
                }
                break;
            default: break;
        }
    }
    // item stays empty without a market, with its config unset, or with no craft items to pick
    // from.
    if (!item || !character) {
        engine::Log::Debug("rewarded video: no {} reward to grant", character ? "item" : "character");
    } else {
        GrantToMail(*character, item, reward_count);
    }
    // Cleared whether or not something was granted, so the reward cannot carry over to the next
    // video.
    reward_type = ADS_REWARD_TYPE::none;
    reward_count = 0;
    if (item && character) engine::Analytics::CustomEvent(event);
}

void ManagerAds::HandleUserEarnedReward() {
    switch (reward_type) {
        case ADS_REWARD_TYPE::rubies:
        case ADS_REWARD_TYPE::silver:
        case ADS_REWARD_TYPE::health:
        case ADS_REWARD_TYPE::energy:
        case ADS_REWARD_TYPE::resource:
        case ADS_REWARD_TYPE::upgrade:
            GrantTyped();
            // The closed event is not heard after this, so GrantTyped has already cleared the
            // reward, and a paused poll waits for AutoCheckAdvancedVideo.
            RemoveHandlers();
            HideFreeGetIndicators();
            return;
        case ADS_REWARD_TYPE::ressurection:
            if (ManagerCanvas* canvas = Canvas()) canvas->RessurectionPaid();
            engine::Analytics::CustomEvent(AdsTexts::kDoneRessurection);
            // Cleared here so that HandleRewardedAdClosed cannot add the free resurrection to the
            // paid one.
            reward_type = ADS_REWARD_TYPE::none;
            reward_count = 0;
            RemoveHandlers();
            HideFreeGetIndicators();
            return;
        default: break;
    }
    if (isRubies) {
        // The handlers stay: the closed event follows.
        ManagerMarket* market = ManagerMarket::instance.get();
        CustomComponents::Character* character = Selected();
        if (market && market->configRubies && character) {
            GrantToMail(*character, market->configRubies, rubiesCount);
            engine::Analytics::CustomEvent(AdsTexts::kDailyRubyDone);
        } else {
            engine::Log::Debug("rewarded video: the free rubies have nowhere to go");
        }
        isRubies = false;
        rubiesCount = 0;
        return;
    }
    // Reached with no typed reward and no ruby offer pending, which is how a meal's video arrives.
    RemoveHandlers();
    lockAdLoad = true;
    lockCheckLoad = true;
    GiveNoAdsBuff();
    numVideoAd = ChainLength();
    if (AdPaidMeal* meal = buff.get()) meal->PaymentAds();
    // Forgotten once paid, so a later reward cannot pay it again.
    buff = nullptr;
}

void ManagerAds::HandleRewardedAdClosed() {
    RemoveHandlers();
    // The flags and the count start the search over: the poll goes on, and its next request is for
    // the chain's top unit.
    lockAdLoad = false;
    lockCheckLoad = true;
    numVideoAd = ChainLength();
    if (isRubies) {
        rubiesCount = 0;
        isRubies = false;
    }
    // Closed before its reward: the resurrection is the free one.
    if (reward_type == ADS_REWARD_TYPE::ressurection)
        if (ManagerCanvas* canvas = Canvas()) canvas->RessurectionFree();
    // Cleared after the test above, which needs it.
    reward_type = ADS_REWARD_TYPE::none;
    reward_count = 0;
    HideFreeGetIndicators();
}

void ManagerAds::AddHandlers() {
    // listening_ keeps a second set of handlers off, which would pay one reward twice.
    if (!videoAd || listening_) return;
    videoAd->AddHandler(engine::AdEvent::Loaded, this, [this](const engine::AdEventArgs&) { HandleRewardedAdLoaded(); });
    videoAd->AddHandler(engine::AdEvent::FailedToLoad, this,
                        [this](const engine::AdEventArgs&) { HandleRewardedAdFailedToLoad(); });
    videoAd->AddHandler(engine::AdEvent::RewardEarned, this,
                        [this](const engine::AdEventArgs&) { HandleUserEarnedReward(); });
    videoAd->AddHandler(engine::AdEvent::Closed, this, [this](const engine::AdEventArgs&) { HandleRewardedAdClosed(); });
    listening_ = true;
}

void ManagerAds::RemoveHandlers() {
    if (!videoAd || !listening_) return;
    for (engine::AdEvent event : {engine::AdEvent::Loaded, engine::AdEvent::FailedToLoad, engine::AdEvent::RewardEarned,
                                  engine::AdEvent::Closed})
        videoAd->RemoveHandler(event, this);
    listening_ = false;
}

void ManagerAds::ShowIndicators(bool shown) {
    if (engine::GameObject* market = indicator_market.get()) market->SetActive(shown);
    for (const auto& indicator : indicator_market_free_get)
        if (engine::GameObject* object = indicator.get()) object->SetActive(shown);
}

// Unlike ShowIndicators, this leaves indicator_market as it is.
void ManagerAds::HideFreeGetIndicators() {
    for (const auto& indicator : indicator_market_free_get)
        if (engine::GameObject* object = indicator.get()) object->SetActive(false);
}
