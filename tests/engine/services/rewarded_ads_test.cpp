/*
 * Tests the handler lists of RewardedVideo with no advert behind them. Each test adds lambdas that
 * write to a local trace or counter, raises events by hand through Fire, and compares what was
 * written. The cases cover the order of calls, removal by owner, and lists that change while a
 * handler is running.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/services/RewardedAds.h"

using namespace engine;

namespace {

// A video whose events the test raises by hand, to try the handler lists alone.
class HandRaisedVideo final : public RewardedVideo {
public:
    void Load(const AdRequest&, const std::string&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
    // Hands Raise an AdEventArgs with just the event set, so the handlers here get no error or
    // reward details.
    void Fire(AdEvent event) {
        AdEventArgs args;
        args.event = event;
        Raise(args);
    }
};

}  // namespace

TEST(RewardedVideoHandlers, EachEventCallsItsOwnHandlersInTheOrderAdded) {
    HandRaisedVideo video;
    std::string trace;
    int owner = 0;
    video.AddHandler(AdEvent::Loaded, &owner, [&](const AdEventArgs&) { trace += "L1 "; });
    video.AddHandler(AdEvent::Closed, &owner, [&](const AdEventArgs&) { trace += "C "; });
    video.AddHandler(AdEvent::Loaded, &owner, [&](const AdEventArgs&) { trace += "L2 "; });
    video.Fire(AdEvent::Loaded);
    // Nobody listens to this event, so it must add nothing between L2 and C.
    video.Fire(AdEvent::RewardEarned);
    video.Fire(AdEvent::Closed);
    EXPECT_EQ(trace, "L1 L2 C ");
}

TEST(RewardedVideoHandlers, RemovingTakesTheOwnersLatestAddAndNothingWhenThereIsNone) {
    HandRaisedVideo video;
    std::string trace;
    int first = 0, second = 0;
    // Removing before anything was added, as a caller that re-arms does, changes nothing.
    video.RemoveHandler(AdEvent::Closed, &first);
    video.AddHandler(AdEvent::Closed, &first, [&](const AdEventArgs&) { trace += "a"; });
    video.AddHandler(AdEvent::Closed, &second, [&](const AdEventArgs&) { trace += "b"; });
    video.AddHandler(AdEvent::Closed, &first, [&](const AdEventArgs&) { trace += "c"; });
    video.RemoveHandler(AdEvent::Loaded, &first);  // another event: untouched
    EXPECT_EQ(video.HandlerCount(AdEvent::Closed), 3u);
    // This owner has a and c on the list; the later one, c, goes, so the next close writes ab.
    video.RemoveHandler(AdEvent::Closed, &first);
    video.Fire(AdEvent::Closed);
    EXPECT_EQ(trace, "ab");
    // The first call takes a, the last handler of this owner. The second finds none and must leave
    // b, which belongs to the other owner, so the next close turns ab into abb.
    video.RemoveHandler(AdEvent::Closed, &first);
    video.RemoveHandler(AdEvent::Closed, &first);
    video.Fire(AdEvent::Closed);
    EXPECT_EQ(trace, "abb");
    EXPECT_EQ(video.HandlerCount(AdEvent::Closed), 1u);
}

TEST(RewardedVideoHandlers, AHandlerThatRemovesTheCloseHandlerKeepsTheLaterCloseFromIt) {
    HandRaisedVideo video;
    std::string trace;
    int owner = 0;
    video.AddHandler(AdEvent::RewardEarned, &owner, [&](const AdEventArgs&) {
        trace += "reward ";
        video.RemoveHandler(AdEvent::RewardEarned, &owner);
        // Still uses the lambda's captures after the line above took the lambda off the list, so a
        // running handler must stay alive until it returns.
        video.RemoveHandler(AdEvent::Closed, &owner);
    });
    video.AddHandler(AdEvent::Closed, &owner, [&](const AdEventArgs&) { trace += "closed "; });
    video.Fire(AdEvent::RewardEarned);
    video.Fire(AdEvent::Closed);
    EXPECT_EQ(trace, "reward ");
    EXPECT_EQ(video.HandlerCount(AdEvent::RewardEarned), 0u);
}

TEST(RewardedVideoHandlers, AHandlerAddedWhileAnEventRunsHearsOnlyTheNextOne) {
    HandRaisedVideo video;
    int calls = 0, owner = 0;
    video.AddHandler(AdEvent::Loaded, &owner, [&](const AdEventArgs&) {
        // Sees 1 on the first raise and adds a handler, then sees 2 on the second and adds none.
        // The new handler sits out the raise that added it, so calls goes 0, then 1.
        if (video.HandlerCount(AdEvent::Loaded) == 1)
            video.AddHandler(AdEvent::Loaded, &owner, [&](const AdEventArgs&) { ++calls; });
    });
    video.Fire(AdEvent::Loaded);
    EXPECT_EQ(calls, 0);
    video.Fire(AdEvent::Loaded);
    EXPECT_EQ(calls, 1);
}
