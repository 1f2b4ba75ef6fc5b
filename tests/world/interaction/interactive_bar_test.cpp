/*
 * Follows the interaction bar from its start to each way it can end: loot opened, cancelled by
 * movement, closed without loot, or a craft order marked done. Gathering starts through the
 * detector, which gives the bar its target and duration, and simulated time then runs it down. The
 * craft cases set the target and start the bar directly.
 */
#include <string>

#include "CraftMasterStub.h"
#include "InteractionFixture.h"
#include "engine/input/ThumbStick.h"

namespace {

class GatheringTest : public InteractionTest {
protected:
    // A node or chest touched and interacted with, as the interact button does.
    LootData& Gather(const std::string& tag) {
        LootData& node = Container(tag, {Stack(205, 3)});
        Touch(node.gameObject());
        detector().Interaction();
        return node;
    }
};

TEST_F(GatheringTest, AResourceNodeOpensItsLootAfterFourSecondsAndAChestAfterFive) {
    struct Case {
        std::string tag;
        float seconds;
    };
    // Both containers use the same bar and window, so each round ends by leaving its node before
    // the next is touched.
    for (const Case& c : {Case{"Resource", 4}, Case{"Chest", 5}}) {
        SCOPED_TRACE(c.tag);
        LootData& node = Gather(c.tag);
        EXPECT_EQ(gathering().starttime, c.seconds);
        // Stops 0.1 s short of the end: 3.9 of 4 s is about 0.98 of the bar, which is why a fill
        // above 0.9 is expected.
        RunFor(c.seconds - 0.1f);
        EXPECT_FALSE(LootWindowShown()) << "still gathering";
        EXPECT_TRUE(Shown(gathering().chield));
        EXPECT_GT(gathering().bar->fillAmount(), 0.9f);
        RunFor(0.2f);
        EXPECT_TRUE(LootWindowShown());
        EXPECT_EQ(Cell(0).loot, node.DropList->front());
        EXPECT_FALSE(gathering().interactiveTarget);
        // Hiding is checked a little after completion, because the bar hides once it has no target
        // to run for.
        RunFor(0.05f);
        EXPECT_FALSE(Shown(gathering().chield)) << "an idle bar hides";
        Leave(node.gameObject());
    }
}

TEST_F(GatheringTest, MovingTheStickDuringTheBarHidesItAndOpensNothing) {
    Gather("Resource");
    RunFor(1);
    engine::ThumbStick::Set(1, 0);
    RunFor(0.1f);
    // The stick's state is static, so it is released here to keep it from steering later steps and
    // tests.
    engine::ThumbStick::Reset();
    // Only 1.1 s of the four had passed, so 4 s more would finish a bar that had merely paused.
    RunFor(4);
    EXPECT_FALSE(gathering().interactiveTarget);
    EXPECT_FALSE(Shown(gathering().chield));
    EXPECT_FALSE(LootWindowShown());
}

TEST_F(GatheringTest, ABarWhoseTimeLandsOnZeroCompletesOnTheNextStep) {
    Gather("Resource");
    gathering().PlayAnimationBar(0);
    Frame(0.03f);  // one physics step
    EXPECT_TRUE(LootWindowShown());

    engine::GameObject* master = Tagged("master", "CraftNPC");
    auto* order = master->AddComponent<CraftMasterStub>();
    order->lockNPC = true;
    InteractiveBar& bar = gathering();
    bar.interactiveTarget = master;
    bar.PlayAnimationBar(0.04f, 0.04f);
    // Puts the time at exactly zero between two steps; the bar must take that as finished, not as
    // idle, or the order would never be marked done.
    bar.time = 0;
    Frame(0.03f);
    EXPECT_TRUE(order->orderDone);
    EXPECT_FALSE(order->lockNPC);
    EXPECT_FALSE(Shown(bar.chield));
}

TEST_F(GatheringTest, WhenTheTargetNoLongerCarriesLootTheBarJustCloses) {
    Gather("Resource");
    RunFor(2);
    // An NPC's world button took the detector meanwhile.
    detector().interactiveTarget = Tagged("giver", "QuestNPC");
    // 2 and 2.2 s pass the four-second end. The bar's own target was still the node with its loot,
    // so no window means that completion goes by the detector's target.
    RunFor(2.2f);
    EXPECT_FALSE(LootWindowShown());
    EXPECT_FALSE(gathering().interactiveTarget);
    EXPECT_FALSE(Shown(gathering().chield));
}

// Unlike gathering, a finished craft bar keeps its target, since the order still has to be
// collected from that NPC.
TEST_F(GatheringTest, ACraftBarMarksTheOrderDoneAndThenWaits) {
    engine::GameObject* master = Tagged("master", "CraftNPC");
    auto* order = master->AddComponent<CraftMasterStub>();
    order->lockNPC = true;
    InteractiveBar& bar = gathering();
    bar.interactiveTarget = master;
    bar.PlayAnimationBar(0.5f);
    RunFor(0.4f);
    EXPECT_FALSE(order->orderDone);
    EXPECT_TRUE(Shown(bar.chield));
    RunFor(0.2f);
    EXPECT_TRUE(order->orderDone);
    EXPECT_FALSE(order->lockNPC);
    EXPECT_FALSE(Shown(bar.chield));
    EXPECT_EQ(bar.interactiveTarget.get(), master) << "the done order waits for its pick-up";
    // More time after completion must not bring the hidden bar back while the target is still set.
    RunFor(0.2f);
    EXPECT_FALSE(Shown(bar.chield));
}

}  // namespace
