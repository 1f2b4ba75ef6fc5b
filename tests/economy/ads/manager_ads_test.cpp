#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "ScriptedDraws.h"
#include "economy/ads/ManagerAds.h"
#include "engine/math/Random.h"
#include "engine/services/Analytics.h"
#include "engine/services/ScriptedRewardedAds.h"

using engine::AdLoadOutcome;
using engine::AdShowOutcome;

class ResurrectionVideo : public GameSceneTest {
protected:
    ResurrectionVideo() {
        link->connected = false;
        Start();
        EnterWorld();
        engine::Analytics::Clear();
    }
    ~ResurrectionVideo() override { engine::Random::Seed(7); }

    ManagerAds& manager() const { return *ManagerAds::instance; }

    // The manager on the scripted service, with a video loaded from the first of two ad units.
    void VideoReady() {
        ads.PushLoad(AdLoadOutcome::Fill());
        manager().adUnits = {"unit-a", "unit-b"};
        manager().Use(service);
        ads.Deliver();
        ASSERT_TRUE(ads.IsLoaded());
    }

    // A fall from the player's own ghost, with one item equipped after it (the blow may wear items).
    void Die() {
        player().TakeDamage(character().currentHp, player().ghost.get());
        live().inventoryEquipment.at(0)->durability = 50;
    }

    bool Sent(const std::string& event) const {
        const auto& sent = engine::Analytics::Sent();
        return std::find(sent.begin(), sent.end(), event) != sent.end();
    }

    std::shared_ptr<engine::ScriptedRewardedAds> service = std::make_shared<engine::ScriptedRewardedAds>();
    engine::ScriptedRewardedAds& ads = *service;
};

TEST_F(ResurrectionVideo, AVideoWatchedToItsRewardGivesThePaidResurrection) {
    VideoReady();
    Die();
    ads.PushShow(AdShowOutcome::Watched());
    ads.PushLoad(AdLoadOutcome::Fill());  // the next video, loaded after the close
    ScriptDraws({});  // a wear draw would throw

    Tap("UI/canvasGame/moduleRessurection/buttonRessurectionAds");
    EXPECT_EQ(ads.ShowCount(), 1);
    EXPECT_TRUE(player().lockDeath) << "nothing happens before the video's events arrive";
    ads.Deliver();

    EXPECT_FALSE(player().lockDeath);
    EXPECT_FALSE(Shown(canvas().moduleRessurection));
    EXPECT_FLOAT_EQ(character().currentHp, character().maxHp);
    EXPECT_EQ(live().inventoryEquipment.at(0)->durability, 50);
    EXPECT_TRUE(Sent("done_ressurection"));
    EXPECT_EQ(manager().pendingReward, ADS_REWARD_TYPE::none);
    ads.Deliver();
    EXPECT_TRUE(ads.IsLoaded()) << "a video is ready for the next request";
}

TEST_F(ResurrectionVideo, AVideoClosedEarlyGivesTheFreeResurrectionWithWear) {
    VideoReady();
    Die();
    ads.PushShow(AdShowOutcome::ClosedEarly());
    ads.PushLoad(AdLoadOutcome::Fill());
    ScriptDraws({0});

    canvas().RessurectionPaidWatchAds();
    ads.Deliver();

    EXPECT_FALSE(player().lockDeath);
    EXPECT_FALSE(Shown(canvas().moduleRessurection));
    EXPECT_EQ(live().inventoryEquipment.at(0)->durability, 40);
    EXPECT_FALSE(Sent("done_ressurection"));
}

TEST_F(ResurrectionVideo, WithoutAVideoTheMessageSaysSoTheUnitsAreTriedAgainAndThePlayerStaysDead) {
    ads.PushLoad(AdLoadOutcome::NoFill("no fill"));
    ads.PushLoad(AdLoadOutcome::NoFill("no fill"));
    manager().adUnits = {"unit-a", "unit-b"};
    manager().Use(service);
    ads.Deliver();
    ads.Deliver();
    EXPECT_EQ(ads.LoadRequests(), (std::vector<std::string>{"unit-a", "unit-b"}));
    Die();
    ads.PushLoad(AdLoadOutcome::Fill());

    canvas().RessurectionPaidWatchAds();

    EXPECT_EQ(MessageShown(), "NONE ADS");
    EXPECT_EQ(ads.ShowCount(), 0);
    EXPECT_EQ(ads.LoadRequests().size(), 3u);
    EXPECT_EQ(ads.LoadRequests().back(), "unit-a");
    EXPECT_TRUE(player().lockDeath);
    EXPECT_TRUE(Shown(canvas().moduleRessurection));
}

TEST_F(ResurrectionVideo, TheSceneHasNoVideoUntilOneIsQueued) {
    Die();
    canvas().RessurectionPaidWatchAds();
    EXPECT_EQ(MessageShown(), "NONE ADS");
    EXPECT_TRUE(player().lockDeath);
}
