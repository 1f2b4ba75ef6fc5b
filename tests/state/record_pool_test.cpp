/*
 * Checks RecordPool, which hands out shared_ptr records that lie together in blocks. Each test
 * notes LiveBlocks first and compares with that count, since the number is not tied to one pool.
 * The pool usually ends in an inner scope while records are still held, because a block must live
 * until the last handle into it is gone, not until the pool goes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "state/Progress.h"
#include "state/RecordPool.h"

namespace {

// A record with a heap-held member, so that a record destroyed twice or never shows under the
// sanitizers.
struct Named {
    std::string name;
    int value = 0;
};

// A short name could lie inside the string object itself and own no heap memory, so a missed
// destructor would leave no leak to find.
std::string LongName(int i) { return "a name too long for the string's own buffer " + std::to_string(i); }

}  // namespace

TEST(RecordPoolTest, RecordsAreSeparateSharedRecordsThatOutliveThePool) {
    const long before = RecordPool::LiveBlocks();
    std::vector<std::shared_ptr<Named>> kept;
    {
        // Sized for exactly three records, so all of them share the one block counted below.
        RecordPool pool(3 * RecordPool::BytesFor<Named>());
        for (int i = 0; i < 3; ++i) kept.push_back(pool.Make<Named>(Named{LongName(i), i}));
    }
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_NE(kept[1], kept[2]);
    for (int i = 0; i < 3; ++i) {
        // The only owner is the vector; the pool keeps no handle of its own.
        EXPECT_EQ(kept[i].use_count(), 1);
        EXPECT_EQ(kept[i]->name, LongName(i));
        EXPECT_EQ(kept[i]->value, i);
    }
    kept[1]->value = 7;  // one record changes, the others do not
    EXPECT_EQ(kept[0]->value, 0);
    EXPECT_EQ(kept[2]->value, 2);
    EXPECT_EQ(RecordPool::LiveBlocks(), before + 1);
    kept.clear();
    EXPECT_EQ(RecordPool::LiveBlocks(), before);
}

TEST(RecordPoolTest, ABlockStaysWhileAnyRecordOrWeakHandleInItLives) {
    const long before = RecordPool::LiveBlocks();
    std::shared_ptr<Named> last;
    std::weak_ptr<Named> watch;
    {
        RecordPool pool(4 * RecordPool::BytesFor<Named>());
        auto a = pool.Make<Named>(Named{LongName(1), 1});
        last = pool.Make<Named>(Named{LongName(2), 2});
        auto c = pool.Make<Named>(Named{LongName(3), 3});
        // Leaving the scope releases the records on both sides of `last` as well as the pool, so
        // `last` alone must hold the block.
        watch = last;
    }
    EXPECT_EQ(RecordPool::LiveBlocks(), before + 1);  // `last` keeps it
    EXPECT_EQ(last->name, LongName(2));
    std::weak_ptr<Named> stillWatching = watch;
    last.reset();
    // The record is destroyed as soon as its last owner goes, even though its memory stays for the
    // weak handles.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(watch.lock(), nullptr);
    EXPECT_EQ(RecordPool::LiveBlocks(), before + 1);  // the weak handles still name its count
    watch.reset();
    stillWatching.reset();
    EXPECT_EQ(RecordPool::LiveBlocks(), before);
}

TEST(RecordPoolTest, MoreRecordsThanExpectedTakeMoreBlocks) {
    const long before = RecordPool::LiveBlocks();
    std::vector<std::shared_ptr<Progress>> made;
    {
        // The size is an expectation, not a limit: it covers two records, and the 1000 made here
        // spill into further blocks.
        RecordPool pool(2 * RecordPool::BytesFor<Progress>());
        for (int i = 0; i < 1000; ++i) {
            auto p = pool.Make<Progress>();
            p->id = i;
            p->count = 2 * i;
            made.push_back(std::move(p));
        }
    }
    EXPECT_GT(RecordPool::LiveBlocks(), before + 1);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(made[i]->id, i);
        ASSERT_EQ(made[i]->count, 2 * i);
    }
    // Released out of order: every block goes once its own records have gone.
    for (size_t i = 0; i < made.size(); i += 2) made[i].reset();
    for (size_t i = 1; i < made.size(); i += 2) made[i].reset();
    EXPECT_EQ(RecordPool::LiveBlocks(), before);
}

TEST(RecordPoolTest, RecordsMayBeReleasedOnOtherThreads) {
    const long before = RecordPool::LiveBlocks();
    std::vector<std::shared_ptr<Named>> first, second;
    {
        RecordPool pool(400 * RecordPool::BytesFor<Named>());
        // Odd records go to one list and even ones to the other, so neighbours in a block are
        // released by different threads and the block's bookkeeping must stand concurrent
        // releases.
        for (int i = 0; i < 400; ++i) (i % 2 ? first : second).push_back(pool.Make<Named>(Named{LongName(i), i}));
    }
    std::thread a([&first] { first.clear(); });
    std::thread b([&second] { second.clear(); });
    a.join();
    b.join();
    // Read after both joins, when no release can still be running.
    EXPECT_EQ(RecordPool::LiveBlocks(), before);
}

TEST(RecordPoolTest, AnEmptyPoolTakesNoBlock) {
    const long before = RecordPool::LiveBlocks();
    { RecordPool pool(10 * RecordPool::BytesFor<Named>()); }
    // The count is read once the pool is gone, so this shows that an unused pool leaves no block
    // behind.
    EXPECT_EQ(RecordPool::LiveBlocks(), before);
}
