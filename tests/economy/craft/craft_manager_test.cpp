/*
 * Checks that craft orders kept in the character's saved worker entries come back. The first tests
 * cover the time arithmetic alone: a start time, a duration in seconds and the current time go in,
 * and the values for the bar or nothing come out. The later ones create a CraftManager and look at
 * the entry it ties to its scene object. The entries have to be in place before the master is
 * created, since linking happens during creation, while a saved order shows at the master only
 * after a frame has run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CraftFixture.h"
#include "economy/craft/CraftOrderRestore.h"
#include "engine/services/Clock.h"
#include "state/NumberText.h"
#include "state/SceneObjectId.h"
#include "state/WorkerTime.h"

using CustomComponents::Worker;

namespace {

// Objects named "npc" and a number have that number as their identifier.
int NumberedId(const engine::GameObject& object) {
    // Searching backwards from position 0 can match only at the start of the name, so this is a
    // prefix test. A name such as "npcx" passes it but has no number, and falls through to the
    // stable id.
    if (object.name.rfind("npc", 0) == 0)
        if (const auto id = NumberText::ParseInt(std::string_view(object.name).substr(3))) return *id;
    return object.stableId();
}

// The parts must form a real date, because the result of FromParts is used without a test.
// Milliseconds are added as a fraction, so 400 becomes 0.4 s.
engine::DateTime Local(int day, int hour, int minute, int second, int ms = 0) {
    return engine::DateTime::FromParts(2026, 3, day, hour, minute, second, engine::DateTimeKind::Local)
        ->AddSeconds(ms / 1000.0);
}

// Sets nothing but the identifier; item, status and times stay unset until a test fills them.
std::shared_ptr<Worker> Saved(const std::string& workerId) {
    auto worker = std::make_shared<Worker>();
    worker->workerId = workerId;
    return worker;
}

}  // namespace

// The rest is start plus duration minus now, taken modulo a day. An order from 10:00:00 for 600 s
// ends at 10:10:00, so 330 s are left at 10:04:30. With 0.4 s more on the clock, 329.6 s are cut
// to 329. When less than a whole second is left, both values become 0.3, so the bar still runs
// briefly and ends in the normal way.
TEST(RestoredBarTimes, TheBarRunsForWhatIsLeftOfTheOrder) {
    struct Case {
        const char* name;
        const char* start;
        const char* add;
        engine::DateTime now;
        float time, starttime;
    };
    // Only the time of day is saved, not the date. At 00:05 an order from 23:50 for 1200 s has
    // 1200 + 85500 = 86700 s left, which is 300 modulo 86400. At 09:00 the next day an order from
    // 10:00 yields 600 + 3600 = 4200 s, so time can exceed starttime.
    const Case cases[] = {
        {"time left", "10:0:0", "600.0", Local(14, 10, 4, 30), 330, 600},
        {"past its end", "10:0:0", "600.0", Local(14, 10, 11, 0), 0.3f, 0.3f},
        {"under a second left", "10:0:0", "600.0", Local(14, 10, 9, 59, 400), 0.3f, 0.3f},
        {"a fraction of a second is not counted", "10:0:0", "600.0", Local(14, 10, 4, 30, 400), 329, 600},
        {"placed before midnight, the rest modulo a day", "23:50:0", "1200.0", Local(15, 0, 5, 0), 300, 1200},
        {"the next day before the start", "10:0:0", "600.0", Local(15, 9, 0, 0), 4200, 600},
        {"the next day after the end", "10:0:0", "600.0", Local(15, 11, 0, 0), 0.3f, 0.3f},
        {"an ad order", "14:0:0", "200.0", Local(14, 14, 1, 40), 100, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RestoredBar> bar = RestoredBarTimes(c.start, c.add, c.now);
        // Stops the test here, since reading an empty optional below would be undefined.
        ASSERT_TRUE(bar.has_value());
        EXPECT_FLOAT_EQ(bar->time, c.time);
        EXPECT_FLOAT_EQ(bar->starttime, c.starttime);
    }
}

TEST(RestoredBarTimes, UnreadableOrOutOfRangeTimesRestoreNothing) {
    // The first three are one past the highest hour, minute and second; the others lack a part or
    // are not numbers.
    const char* starts[] = {"24:0:0", "10:60:0", "10:0:60", "10:0", "", "a:b:c"};
    for (const char* start : starts) EXPECT_FALSE(RestoredBarTimes(start, "600.0", Local(14, 10, 0, 0))) << start;
    // "nan" and "inf" are included because common number parsers accept them; -5, 604800.5 and 1e9
    // are ordinary numbers refused for their range.
    const char* adds[] = {"nan", "inf", "-5", "604800.5", "1e9", "", "ten"};
    for (const char* add : adds) EXPECT_FALSE(RestoredBarTimes("10:0:0", add, Local(14, 10, 0, 0))) << add;
}

class CraftManagerLink : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        // The lookup is shared by the whole program, so TearDown has to put it back or later tests
        // would get these numbered identifiers.
        SceneObjectId::Use(&NumberedId);
        character().workers.clear();  // the fixture's own master has its entry
    }
    void TearDown() override {
        SceneObjectId::Use(nullptr);
        CraftTest::TearDown();
    }

    // The bar is attached after the component has been added. Whatever needs the bar therefore has
    // to wait for the master's start, which is why the tests call Frame() before looking at it.
    CraftManager* Master(int id) const {
        engine::GameObject* object = scene->CreateObject("npc" + std::to_string(id));
        object->tag = std::string(WorldTexts::kTagCraftNpc);
        auto* made = object->AddComponent<CraftManager>();
        AttachCraftBar(*object, *made);
        return made;
    }
};

TEST_F(CraftManagerLink, AMasterClaimsTheEntrySavedUnderItsIdentifier) {
    // The match stands last, behind another number, an empty identifier and one that is not a
    // number, so the search has to pass over all three without stopping or claiming one.
    character().workers = {Saved("77"), Saved(""), Saved("x1"), Saved("4122")};
    CraftManager* made = Master(4122);
    ASSERT_EQ(character().workers.size(), 4u) << "no entry added";
    EXPECT_EQ(character().workers[3]->worker.get(), made->gameObject());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(character().workers[static_cast<size_t>(i)]->worker, nullptr);
}

TEST_F(CraftManagerLink, AMasterAlreadyLinkedAddsNothing) {
    // The list is empty at this point, so the master adds an entry of its own.
    CraftManager* made = Master(4122);
    ASSERT_EQ(character().workers.size(), 1u);
    // A second component on the same master: the entry tied to its object ends the look.
    made->gameObject()->AddComponent<CraftManager>();
    EXPECT_EQ(character().workers.size(), 1u);
}

TEST_F(CraftManagerLink, AMasterWithoutAnEntryAppendsOne) {
    character().workers = {Saved("77")};
    // Master 77 takes the saved entry, which leaves the list at one. Master 4122 then finds no
    // entry of its own and appends the second.
    CraftManager* other = Master(77);
    CraftManager* made = Master(4122);
    ASSERT_EQ(character().workers.size(), 2u);
    EXPECT_EQ(character().workers[0]->worker.get(), other->gameObject());
    const auto& added = character().workers[1];
    EXPECT_EQ(added->worker.get(), made->gameObject());
    EXPECT_EQ(added->item, nullptr);
    EXPECT_FALSE(added->status.has_value());
    EXPECT_FALSE(added->timerStart.has_value());
    EXPECT_FALSE(added->timerAdd.has_value());
    EXPECT_FALSE(added->workerId.has_value());
}

TEST_F(CraftManagerLink, ASavedOrderRunsAgainAtItsMasterWhenItStarts) {
    // Placed 270 s ago for 600 s; the test's clock is in the afternoon, so the order began today.
    const engine::DateTime now = engine::Clock::LocalNow().AddSeconds(0);
    const engine::DateTime placed = now.AddSeconds(-270);
    const ItemDataRef bolts = Definition(7100, "Iron bolts", 50);
    // The fields are parted by "~" and the entry ends with "!". 7100 is the id of the bolts'
    // definition and 4122 the identifier the master will have.
    const std::string saved =
        "7100~12~4122~" + WorkerTime::WriteTimerStart(placed.Hour(), placed.Minute(), placed.Second()) + "~600.0!";
    character().workers.clear();
    ASSERT_TRUE(character().ParseWorkersData(saved, DefinitionLists{{bolts}, {}}));
    ASSERT_EQ(character().workers.size(), 1u);
    const std::shared_ptr<::Item> item = character().workers[0]->item;

    CraftManager* made = Master(4122);
    EXPECT_FALSE(made->lockNPC) << "the order comes back when the master starts";
    Frame();

    // Compares pointers: the restored order is the very item of the entry, not a copy.
    EXPECT_EQ(made->order, item);
    EXPECT_TRUE(made->lockNPC);
    EXPECT_FALSE(made->orderDone);
    InteractiveBar& shown = *made->bar;
    EXPECT_EQ(shown.interactiveTarget.get(), made->gameObject());
    // 600 - 270 = 330 s. The tolerance leaves room for a frame's worth of running.
    EXPECT_NEAR(shown.time, 330, 0.05);
    EXPECT_FLOAT_EQ(shown.starttime, 600);
    EXPECT_FALSE(shown.craftDoneImage->gameObject()->activeSelf());
    EXPECT_EQ(shown.craftDoneImage->sprite, canvas().craftItemDoneImage);
}

TEST_F(CraftManagerLink, AnOrderPastItsEndIsDoneAfterAMoment) {
    // The order ended 100 s ago, so the restored bar gets the shortest run of 0.3 s. That is why
    // the master is still locked after one frame and free after another half second.
    const engine::DateTime placed = engine::Clock::LocalNow().AddSeconds(-700);
    auto worker = Saved("4122");
    worker->item = std::make_shared<::Item>(Definition(7100, "Iron bolts", 50), 3);
    worker->timerStart = WorkerTime::WriteTimerStart(placed.Hour(), placed.Minute(), placed.Second());
    worker->timerAdd = "600.0";
    character().workers = {worker};
    CraftManager* made = Master(4122);
    Frame();
    EXPECT_TRUE(made->lockNPC);
    RunFor(0.5f);
    EXPECT_TRUE(made->orderDone) << "0.3 s of bar";
    EXPECT_FALSE(made->lockNPC);
}

TEST_F(CraftManagerLink, AnEntryWithUnreadableTimesLeavesTheMasterFree) {
    // An hour out of range, a missing part and plain text: in each case the item is there, but
    // without a usable time no order may start and the bar must stay without a target.
    for (const char* start : {"25:0:0", "10:0", "soon"}) {
        SCOPED_TRACE(start);
        auto worker = Saved("4122");
        worker->item = std::make_shared<::Item>(Definition(7100, "Iron bolts", 50), 3);
        worker->timerStart = start;
        worker->timerAdd = "600.0";
        character().workers = {worker};
        CraftManager* made = Master(4122);
        Frame();
        EXPECT_FALSE(made->lockNPC);
        EXPECT_EQ(made->order, nullptr);
        EXPECT_EQ(made->bar->interactiveTarget, nullptr);
        // The next pass creates another npc4122; the used one is switched off so that the two are
        // not active together.
        made->gameObject()->SetActive(false);
    }
}
