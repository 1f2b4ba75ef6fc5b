/*
 * Tests the rewarded-video manager on a scripted ad service. Outcomes are queued with PushLoad and
 * PushShow, one-second frames drive the manager's polling, and Deliver hands over the service's
 * events, so checks made between a show and Deliver see the manager still waiting. The tests
 * follow the chain of ad units from the last index down to the first, the no-ads buff given when
 * the chain runs out, and the rewards, meals and resurrections that a watched video pays for.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "economy/ads/ManagerAds.h"
#include "economy/shop/ManagerMarket.h"
#include "engine/math/Random.h"
#include "engine/services/Analytics.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "engine/time/Time.h"
#include "state/BuffData.h"

using engine::AdLoadOutcome;
using engine::AdShowOutcome;

namespace {

// Each name carries its index, so a list of requests shows directly in which order the chain
// walked.
const std::vector<std::string> kUnits{"unit-0", "unit-1", "unit-2", "unit-3", "unit-4", "unit-5"};

// A barman meal offered for a video, counting its payments.
class MealStub : public engine::Component, public AdPaidMeal {
public:
    void PaymentAds() override { ++paid; }
    int paid = 0;
};

}  // namespace

// The ads manager on a scripted service. The game time stands still (scale 0), so the one-second tick
// stays out of the way while frames of one second drive the real-time routines.
class Ads : public TickTest {
protected:
    Ads() {
        EnterWorld();
        // Buffs the character came with are dropped, so entries found later were added by the
        // test.
        character().activeBuffs.clear();
        engine::Analytics::Clear();
        engine::Time::SetTimeScale(0);
        manager().videoAdID = kUnits;
    }
    ~Ads() override {
        // Time scale and random generator are global: the scale was stopped in the constructor,
        // and some tests script the draws.
        engine::Time::SetTimeScale(1);
        engine::Random::Seed(7);
    }

    ManagerAds& manager() const { return *ManagerAds::instance; }

    // Starts the manager on the scripted service.
    void Begin() { manager().Use(service); }
    // `seconds` frames of one second of real time, the service's events delivered after each.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Frame(1.0f);
            // Delivered after each frame, so the outcome of a request is known before the next
            // frame's poll.
            ads.Deliver();
        }
    }
    // Begins with a video ready: loaded by the first poll's request, found by the next poll.
    void VideoReady() {
        // Queued before the manager starts, so that its first request takes it.
        ads.PushLoad(AdLoadOutcome::Fill());
        Begin();
        // Polls come about 15 s apart: the one near 15 s makes the request and the one near 30 s
        // finds the video, so 31 s covers both.
        Seconds(31);
        ASSERT_TRUE(ads.IsLoaded());
        ASSERT_FALSE(manager().lockCheckLoad);
    }

    bool Sent(const std::string& event) const {
        const auto& sent = engine::Analytics::Sent();
        return std::find(sent.begin(), sent.end(), event) != sent.end();
    }
    // Gathers all entries instead of stopping at the first, so that a buff added twice is noticed.
    std::vector<std::shared_ptr<CustomComponents::Buff>> NoAdsEntries() const {
        std::vector<std::shared_ptr<CustomComponents::Buff>> found;
        for (const auto& buff : character().activeBuffs)
            if (buff && buff->id == 30) found.push_back(buff);
        return found;
    }
    void Die() {
        // Damage equal to the current health kills in one blow.
        player().TakeDamage(character().currentHp, player().ghost.get());
        // Set after the death, so the resurrection tests can tell wear from no wear: 50 stays 50
        // or drops to 40.
        live().inventoryEquipment.at(0)->durability = 50;
    }

    // A load without a queued outcome finds no video, so a test that queues nothing sees the chain
    // run dry.
    std::shared_ptr<engine::ScriptedRewardedAds> service =
        std::make_shared<engine::ScriptedRewardedAds>(engine::ScriptedRewardedAds::WhenUnscripted::NoFill);
    // Bound to the object `service` points to, so it has to be declared after it.
    engine::ScriptedRewardedAds& ads = *service;
};

TEST_F(Ads, WithNoVideoTheChainWalksTheSixUnitsDownToTheNoAdsBuff) {
    Begin();
    EXPECT_EQ(ads.ApplicationId(), std::optional<std::string>("local-rewarded-app"));
    struct Step {
        int at;  // seconds since the start
        std::vector<std::string> requested;
    };
    int now = 0;
    // The lists are cumulative: each poll without a video adds the next lower unit, from unit-5
    // near 15 s to unit-0 near 90 s.
    for (const Step& step : std::vector<Step>{{14, {}},
                                              {16, {"unit-5"}},
                                              {31, {"unit-5", "unit-4"}},
                                              {46, {"unit-5", "unit-4", "unit-3"}},
                                              {61, {"unit-5", "unit-4", "unit-3", "unit-2"}},
                                              {76, {"unit-5", "unit-4", "unit-3", "unit-2", "unit-1"}},
                                              {91, {"unit-5", "unit-4", "unit-3", "unit-2", "unit-1", "unit-0"}}}) {
        Seconds(step.at - now);
        now = step.at;
        EXPECT_EQ(ads.LoadRequests(), step.requested) << "at " << now << " s";
        EXPECT_TRUE(NoAdsEntries().empty()) << "at " << now << " s";
    }
    // One more poll after the request for unit-0 finds no units left; that ends the chain and
    // gives the buff.
    Seconds(105 - now);
    EXPECT_TRUE(manager().lockAdLoad);
    // The index is back at the number of units, the value a chain steps down from.
    EXPECT_EQ(manager().numVideoAd, 6);
    const auto entries = NoAdsEntries();
    ASSERT_EQ(entries.size(), 1u);
    // A duration of -100 stands for a buff without an end, and such a buff shows its count instead
    // of the time label.
    EXPECT_FLOAT_EQ(entries[0]->duratation, -100);
    EXPECT_EQ(Label(*entries[0]), "1") << "a permanent no-ads buff shows its count";
    EXPECT_TRUE(Shown(entries[0]->gObject));

    // Long enough for about 13 more polls, twice the length of a full chain.
    Seconds(200);
    EXPECT_EQ(ads.LoadRequests().size(), 6u) << "the ended chain requests nothing more";
    EXPECT_EQ(NoAdsEntries().size(), 1u);
}

TEST_F(Ads, FewerUnitsHoldTheChainToTheirNumber) {
    // Replaces the six units before the manager starts. The requests fall near 15 s and 30 s, and
    // the poll near 45 s ends the chain.
    manager().videoAdID = {"only-a", "only-b"};
    Begin();
    Seconds(31);
    EXPECT_EQ(ads.LoadRequests(), (std::vector<std::string>{"only-b", "only-a"}));
    Seconds(15);
    EXPECT_TRUE(manager().lockAdLoad);
    EXPECT_EQ(manager().numVideoAd, 2);
    EXPECT_EQ(NoAdsEntries().size(), 1u);
}

TEST_F(Ads, TheNoAdsBuffIsRaisedToItsMaximumLeftAtItOrAdded) {
    // A copy, so that the changes below do not touch the shared definition of buff 30.
    auto timed = std::make_shared<BuffData>(*Buff(30));
    timed->maxDuratation = 600;
    timed->count = 4;
    manager().noAdsBuff = timed;

    manager().GiveNoAdsBuff();
    ASSERT_EQ(NoAdsEntries().size(), 1u);
    const auto entry = NoAdsEntries()[0];
    EXPECT_EQ(Label(*entry), "PROTECTED");
    EXPECT_FLOAT_EQ(entry->duratation, 600);

    // Lowers the entry in duration, count and visibility; the next call has to restore all three
    // on the same entry instead of adding another.
    entry->duratation = 20;
    entry->count = 1;
    entry->gObject->SetActive(false);
    manager().GiveNoAdsBuff();
    EXPECT_FLOAT_EQ(entry->duratation, 600);
    EXPECT_EQ(entry->count, 4);
    EXPECT_TRUE(Shown(entry->gObject));

    // 700 is above the maximum of 600, so the gift must not shorten it.
    entry->duratation = 700;
    manager().GiveNoAdsBuff();
    EXPECT_FLOAT_EQ(entry->duratation, 700) << "an entry at or above the maximum is left alone";
    EXPECT_EQ(NoAdsEntries().size(), 1u);
}

TEST_F(Ads, NoBuffStepRunsWithoutACharacterOrADefinition) {
    // With no character selected, the buff, the loaded event and the earned reward each have to
    // pass without effect.
    data().selectedCharacter = nullptr;
    manager().GiveNoAdsBuff();
    manager().HandleRewardedAdLoaded();
    manager().reward_type = ADS_REWARD_TYPE::rubies;
    manager().reward_count = 40;
    manager().HandleUserEarnedReward();  // nowhere to put the rubies: nothing granted, nothing breaks
    EXPECT_FALSE(Sent("done_rubies"));

    EnterWorld();
    character().activeBuffs.clear();
    // Now the character is there and the definition is missing: the other half of the condition.
    manager().noAdsBuff = nullptr;
    manager().GiveNoAdsBuff();
    EXPECT_TRUE(character().activeBuffs.empty());
}

TEST_F(Ads, AReadyVideoEndsTheNoAdsBuffAndShowsTheIndicators) {
    manager().GiveNoAdsBuff();
    // The shared pointer keeps the entry readable even if the character's list were to drop it.
    const auto entry = NoAdsEntries().at(0);
    VideoReady();
    EXPECT_FLOAT_EQ(entry->duratation, 0);
    EXPECT_FALSE(Shown(entry->gObject));
    // The indicators live on the market's closed window: their own switch is what the manager sets.
    EXPECT_TRUE(manager().indicator_market->activeSelf());
    ASSERT_EQ(manager().indicator_market_free_get.size(), 6u);
    for (const auto& indicator : manager().indicator_market_free_get) EXPECT_TRUE(indicator->activeSelf());
}

TEST_F(Ads, AnEarnedTypedRewardReachesTheMailBeforeTheClose) {
    struct Case {
        ADS_REWARD_TYPE type;
        int item;
        const char* event;
    };
    for (const Case& c : std::vector<Case>{{ADS_REWARD_TYPE::rubies, 4, "done_rubies"},
                                           {ADS_REWARD_TYPE::silver, 2, "done_silver"},
                                           {ADS_REWARD_TYPE::health, 301, "done_health"},
                                           {ADS_REWARD_TYPE::energy, 302, "done_energy"},
                                           {ADS_REWARD_TYPE::upgrade, 901, "done_upgrade"},
                                           {ADS_REWARD_TYPE::resource, 203, "done_resource"}}) {
        SCOPED_TRACE(c.event);
        // The cases share one character and one event log, so both are emptied for the exact
        // counts below.
        character().inventoryMail->clear();
        engine::Analytics::Clear();
        VideoReady();
        // Taken before the show, to prove afterwards that the chain's index did not move.
        const int unit = manager().numVideoAd;
        ads.PushShow(AdShowOutcome::Watched());
        // A resource reward picks its item by a random draw; 2 selects index 2, which is item 203.
        if (c.type == ADS_REWARD_TYPE::resource) ScriptDraws({2});  // the third of the resources

        manager().ShowVideoAd(c.type, 7);
        EXPECT_EQ(manager().reward_type, c.type);
        // Both the earned reward and the close arrive in this one call. The reward handler clears
        // the type and count and takes the close handler off.
        ads.Deliver();

        ASSERT_EQ(character().inventoryMail->size(), 1u);
        const auto& entry = *character().inventoryMail->at(0);
        EXPECT_EQ(entry.config, Item(c.item));
        EXPECT_EQ(entry.count, 7);
        EXPECT_EQ(entry.mailType, MailType::purchase);
        EXPECT_TRUE(Sent(c.event));
        EXPECT_EQ(manager().reward_type, ADS_REWARD_TYPE::none);
        EXPECT_EQ(manager().reward_count, 0);
        EXPECT_EQ(manager().numVideoAd, unit) << "the close, whose handler went, did not reset the chain";
        EXPECT_FALSE(manager().lockAdLoad);
        for (const auto& indicator : manager().indicator_market_free_get) EXPECT_FALSE(indicator->activeSelf());
        // Puts the scripted generator back to normal draws.
        engine::Random::Seed(7);
    }
}

TEST_F(Ads, AResourceRewardWithNoResourcesGrantsNothing) {
    // Leaves the resource reward nothing to choose from, although the video itself is watched to
    // its end.
    ManagerMarket::instance->configsCraftItems.clear();
    VideoReady();
    ads.PushShow(AdShowOutcome::Watched());
    ScriptDraws({});  // a draw would throw
    manager().ShowVideoAd(ADS_REWARD_TYPE::resource, 3);
    ads.Deliver();
    EXPECT_TRUE(character().inventoryMail->empty());
    EXPECT_FALSE(Sent("done_resource"));
    // The pending type is cleared even though nothing was granted, so it cannot carry over to the
    // next video.
    EXPECT_EQ(manager().reward_type, ADS_REWARD_TYPE::none);
}

TEST_F(Ads, AnOfferPressedWithoutAVideoSaysSoAndStepsTheChain) {
    Begin();
    manager().ShowVideoAd(ADS_REWARD_TYPE::silver, 6);
    EXPECT_EQ(MessageShown(), "NONE ADS");
    // One step down from 6 to 5: the press moves the chain itself.
    EXPECT_EQ(manager().numVideoAd, 5);
    EXPECT_EQ(manager().reward_type, ADS_REWARD_TYPE::none);
    // One second is enough to see the request, whereas the first regular poll would come only
    // after about 15.
    Seconds(1);
    EXPECT_EQ(ads.LoadRequests(), (std::vector<std::string>{"unit-5"}));
}

TEST_F(Ads, TheFreeRubiesReachTheMailAndTheCloseResetsTheChain) {
    VideoReady();
    const size_t mail = character().inventoryMail->size();
    ads.PushShow(AdShowOutcome::Watched());
    // The overload with just a number is the free-rubies offer; the typed rewards pass a type as
    // well.
    manager().ShowVideoAd(25);
    // Switched off as soon as the show starts, before any event of the video arrives.
    EXPECT_FALSE(manager().indicator_market->activeSelf());
    ads.Deliver();

    ASSERT_EQ(character().inventoryMail->size(), mail + 1);
    EXPECT_EQ(character().inventoryMail->back()->config, Item(4));
    EXPECT_EQ(character().inventoryMail->back()->count, 25);
    EXPECT_TRUE(Sent("daily_ruby_done"));
    EXPECT_FALSE(manager().isRubies);
    // Unlike the typed rewards, this one lets the close handler run, which sets the index back to
    // 6 and the check lock on.
    EXPECT_EQ(manager().numVideoAd, 6);
    EXPECT_TRUE(manager().lockCheckLoad);
}

TEST_F(Ads, AWatchedMealIsPaidAndLocksTheChainWithTheNoAdsBuff) {
    VideoReady();
    auto* meal = canvas().gameObject()->AddComponent<MealStub>();
    ads.PushShow(AdShowOutcome::Watched());
    manager().ShowVideoAd(*meal);
    ads.Deliver();

    EXPECT_EQ(meal->paid, 1);
    EXPECT_TRUE(manager().lockAdLoad);
    EXPECT_TRUE(manager().lockCheckLoad);
    EXPECT_EQ(NoAdsEntries().size(), 1u);
    const size_t requested = ads.LoadRequests().size();
    // Time for about four polls, none of which may send a request.
    Seconds(60);
    EXPECT_EQ(ads.LoadRequests().size(), requested) << "the locked chain requests no new video";
}

TEST_F(Ads, TheHandlersAreOnTheVideoOnceWhateverTheOrderOfTheRequests) {
    Begin();
    // Repeated requests must not add the handlers again, or one close would be handled twice.
    manager().LoadVideo();
    manager().LoadVideo();
    Seconds(1);
    EXPECT_EQ(ads.HandlerCount(engine::AdEvent::Closed), 1u);
    manager().HandleRewardedAdClosed();
    // Closing a second time, with the handlers already gone, has to be harmless.
    manager().HandleRewardedAdClosed();
    EXPECT_EQ(ads.HandlerCount(engine::AdEvent::Closed), 0u);
}

TEST_F(Ads, ADeathVideoWatchedToItsRewardGivesThePaidResurrection) {
    VideoReady();
    Die();
    ads.PushShow(AdShowOutcome::Watched());
    ScriptDraws({});  // a wear draw would throw

    // Goes through the real button of the death screen; the next tests call the canvas method
    // directly.
    Tap("UI/canvasGame/moduleRessurection/buttonRessurectionAds");
    EXPECT_EQ(ads.ShowCount(), 1);
    EXPECT_TRUE(player().lockDeath) << "nothing happens before the video's events arrive";
    ads.Deliver();

    EXPECT_FALSE(player().lockDeath);
    EXPECT_FALSE(Shown(canvas().moduleRessurection));
    EXPECT_FLOAT_EQ(character().currentHp, character().maxHp);
    // The paid resurrection costs no wear, so the 50 set at death is kept.
    EXPECT_EQ(live().inventoryEquipment.at(0)->durability, 50);
    EXPECT_TRUE(Sent("done_ressurection"));
    EXPECT_EQ(manager().reward_type, ADS_REWARD_TYPE::none);
}

TEST_F(Ads, ADeathVideoClosedBeforeItsRewardGivesTheFreeResurrectionWithWear) {
    VideoReady();
    Die();
    ads.PushShow(AdShowOutcome::ClosedEarly());
    // The free resurrection makes one wear draw, and 0 lets the first piece of equipment lose 10:
    // 50 becomes 40.
    ScriptDraws({0});

    canvas().RessurectionPaidWatchAds();
    ads.Deliver();

    EXPECT_FALSE(player().lockDeath);
    EXPECT_FALSE(Shown(canvas().moduleRessurection));
    EXPECT_EQ(live().inventoryEquipment.at(0)->durability, 40);
    EXPECT_FALSE(Sent("done_ressurection"));
    // Closing early resets the index to 6 but leaves loading unlocked, so the chain may go on.
    EXPECT_EQ(manager().numVideoAd, 6);
    EXPECT_FALSE(manager().lockAdLoad);
}

TEST_F(Ads, WithoutAVideoTheDeathScreenSaysSoAndThePlayerStaysDead) {
    Begin();
    Die();
    canvas().RessurectionPaidWatchAds();
    EXPECT_EQ(MessageShown(), "NONE ADS");
    // The refusal comes before the service is asked to show anything.
    EXPECT_EQ(ads.ShowCount(), 0);
    EXPECT_TRUE(player().lockDeath);
    EXPECT_TRUE(Shown(canvas().moduleRessurection));
}

TEST_F(Ads, TheSceneHasNoVideoUntilOneIsQueued) {
    // Begin is not called here, so the manager stays on the service that the scene itself set up.
    Die();
    canvas().RessurectionPaidWatchAds();
    EXPECT_EQ(MessageShown(), "NONE ADS");
    EXPECT_TRUE(player().lockDeath);
}
