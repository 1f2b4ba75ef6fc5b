/*
 * Tests adverts whose loads and showings end as the test has scripted them. PushLoad and PushShow
 * queue the outcomes, Load and Show on the video use them, and the resulting events wait until
 * Deliver raises them. The video becomes loaded during Deliver and stops being loaded at Show, so
 * a second showing needs a fresh load. Listener writes down what the handlers heard, in order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/services/ScriptedRewardedAds.h"

using namespace engine;

namespace {

// Listens to all four events of the video and writes what it heard.
struct Listener {
    // Each handler is added with this as its owner and also captures it. They are not removed
    // again, so the listener must stay in place while the video can still raise events.
    explicit Listener(RewardedVideo& video) {
        video.AddHandler(AdEvent::Loaded, this, [this](const AdEventArgs&) { heard.push_back("loaded"); });
        video.AddHandler(AdEvent::FailedToLoad, this,
                         [this](const AdEventArgs& a) { heard.push_back("failed: " + a.error); });
        video.AddHandler(AdEvent::RewardEarned, this, [this](const AdEventArgs& a) {
            // The cast keeps the text a plain whole number, as in "reward coins 3", whatever
            // numeric type the amount has.
            heard.push_back("reward " + a.rewardType + " " + std::to_string(static_cast<int>(a.rewardAmount)));
        });
        video.AddHandler(AdEvent::Closed, this, [this](const AdEventArgs&) { heard.push_back("closed"); });
    }
    std::vector<std::string> heard;
};

}  // namespace

TEST(ScriptedRewardedAds, RecordsTheApplicationAndTheAdUnitsAskedFor) {
    ScriptedRewardedAds ads;
    EXPECT_FALSE(ads.ApplicationId().has_value());
    ads.Initialize("app-7");
    // Each Load below needs an outcome queued or it would throw. Neither is delivered, because the
    // request is on record as soon as Load returns.
    ads.PushLoad(AdLoadOutcome::NoFill("no fill"));
    ads.PushLoad(AdLoadOutcome::NoFill("no fill"));
    ads.Video().Load(RewardedAds::BuildRequest(), "unit-5");
    ads.Video().Load(RewardedAds::BuildRequest(), "unit-4");
    EXPECT_EQ(ads.ApplicationId(), "app-7");
    EXPECT_EQ(ads.LoadRequests(), (std::vector<std::string>{"unit-5", "unit-4"}));
}

TEST(ScriptedRewardedAds, ALoadCompletesOnlyWhenTheEventsAreDelivered) {
    ScriptedRewardedAds ads;
    Listener listener(ads.Video());
    ads.PushLoad(AdLoadOutcome::Fill());
    ads.Video().Load(AdRequest{}, "unit-0");
    EXPECT_FALSE(ads.Video().IsLoaded());
    EXPECT_TRUE(listener.heard.empty());
    EXPECT_EQ(ads.Pending(), 1u);

    // One call both raises the event and makes the video count as loaded; before it, the outcome
    // was merely pending.
    EXPECT_EQ(ads.Deliver(), 1u);
    EXPECT_TRUE(ads.Video().IsLoaded());
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded"}));
}

TEST(ScriptedRewardedAds, HandlersAddedRightAfterTheLoadStillHearItsOutcome) {
    ScriptedRewardedAds ads;
    ads.PushLoad(AdLoadOutcome::NoFill("no fill"));
    ads.Video().Load(AdRequest{}, "unit-3");
    // Load only queued its outcome, so a listener that arrives before Deliver has missed nothing.
    Listener listener(ads.Video());
    ads.Deliver();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"failed: no fill"}));
    EXPECT_FALSE(ads.Video().IsLoaded());
}

TEST(ScriptedRewardedAds, ShowingsEndAsScriptedWithTheRewardBeforeTheClose) {
    ScriptedRewardedAds ads;
    Listener listener(ads.Video());
    ads.PushLoad(AdLoadOutcome::Fill());
    ads.PushShow(AdShowOutcome::Watched("coins", 3));
    ads.PushLoad(AdLoadOutcome::Fill());
    ads.PushShow(AdShowOutcome::ClosedEarly());

    ads.Video().Load(AdRequest{}, "unit-5");
    ads.Deliver();
    ads.Video().Show();
    EXPECT_FALSE(ads.Video().IsLoaded()) << "a video is shown once";
    // Watched gives two events, the reward and then the close. ClosedEarly gives the close alone,
    // which is why the second showing adds no reward line below.
    EXPECT_EQ(ads.Deliver(), 2u);
    ads.Video().Load(AdRequest{}, "unit-5");
    ads.Deliver();
    ads.Video().Show();
    ads.Deliver();

    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"loaded", "reward coins 3", "closed", "loaded", "closed"}));
    EXPECT_EQ(ads.ShowCount(), 2);
}

TEST(ScriptedRewardedAds, ShowWithoutALoadedVideoDoesNothing) {
    ScriptedRewardedAds ads;
    Listener listener(ads.Video());
    ads.Video().Show();  // no showing outcome is queued: none may be taken
    EXPECT_EQ(ads.Deliver(), 0u);
    EXPECT_TRUE(listener.heard.empty());
    // A Show with nothing loaded does not count as a showing.
    EXPECT_EQ(ads.ShowCount(), 0);
}

TEST(ScriptedRewardedAds, AnUnscriptedLoadIsATestFault) {
    ScriptedRewardedAds ads;
    EXPECT_THROW(ads.Video().Load(AdRequest{}, "unit-5"), std::logic_error);
    // The Load that threw does not get in the way of a scripted one right after it. Show then
    // throws for want of an outcome of its own.
    ads.PushLoad(AdLoadOutcome::Fill());
    ads.Video().Load(AdRequest{}, "unit-5");
    ads.Deliver();
    EXPECT_THROW(ads.Video().Show(), std::logic_error);
}

TEST(ScriptedRewardedAds, WithoutFillEveryUnscriptedLoadFailsAsOnAMachineWithoutAdverts) {
    ScriptedRewardedAds ads(ScriptedRewardedAds::WhenUnscripted::NoFill);
    Listener listener(ads.Video());
    ads.PushLoad(AdLoadOutcome::Fill());
    ads.PushShow(AdShowOutcome::Watched());
    ads.Video().Load(AdRequest{}, "unit-5");
    ads.Deliver();
    ads.Video().Show();
    ads.Deliver();
    // Scripted outcomes are used first; this load finds the script empty and gets the mode's own
    // failure.
    ads.Video().Load(AdRequest{}, "unit-4");
    ads.Deliver();
    // Watched() without arguments means type "reward" and amount 1, hence the doubled word.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded", "reward reward 1", "closed",
                                                        "failed: no ads on this device"}));
    EXPECT_FALSE(ads.Video().IsLoaded());
}
