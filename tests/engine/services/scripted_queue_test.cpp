/*
 * Tests a first-in, first-out queue of prepared values that throws std::logic_error once empty,
 * unless a fallback value is set.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/services/ScriptedQueue.h"

using engine::ScriptedQueue;

TEST(ScriptedQueue, HandsOutTheQueuedValuesInOrderThenFailsWithoutAFallback) {
    ScriptedQueue<int> queue("the test's numbers");
    queue.Push(3);
    queue.Push(1);
    EXPECT_EQ(queue.Remaining(), 2u);
    EXPECT_EQ(queue.Next(), 3);
    EXPECT_EQ(queue.Next(), 1);
    EXPECT_EQ(queue.Remaining(), 0u);
    try {
        queue.Next();
        ADD_FAILURE() << "an empty queue must throw";
    } catch (const std::logic_error& e) {
        // The message starts with the constructor's text, so a failing test tells which script ran
        // dry.
        EXPECT_STREQ(e.what(), "the test's numbers ran out of scripted outcomes");
    }
}

TEST(ScriptedQueue, AFallbackAnswersOnlyOnceTheQueueIsEmpty) {
    ScriptedQueue<int> queue("numbers");
    queue.SetFallback(9);
    queue.Push(4);
    EXPECT_EQ(queue.Next(), 4);
    EXPECT_EQ(queue.Next(), 9);
    // Handing out the fallback does not use it up; only clearing it brings the throw back.
    EXPECT_EQ(queue.Next(), 9);
    queue.SetFallback(std::nullopt);
    EXPECT_THROW(queue.Next(), std::logic_error);
}
