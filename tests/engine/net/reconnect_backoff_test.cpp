/*
 * Checks the delays between reconnection attempts: they double up to a ceiling, are spread by a
 * random factor and start over after Reset. The first test feeds in fixed draws to get exact
 * values, the second uses the default random source and checks bounds only.
 */
#include <gtest/gtest.h>

#include "engine/net/ReconnectBackoff.h"

#include <deque>

using engine::ReconnectBackoff;
using ms = std::chrono::milliseconds;

TEST(ReconnectBackoff, DoublesFromOneSecondUpToFiveWithJitter) {
    std::deque<double> draws;
    // Next takes its draws from here, so `draws` must be refilled before it runs out.
    ReconnectBackoff backoff(ms(1000), ms(5000), 0.5, [&] {
        double v = draws.front();
        draws.pop_front();
        return v;
    });

    // A draw of 0.5 is no jitter, 0 is -50 %, 0.75 is +25 %.
    draws = {0.5, 0.5, 0.5, 0.5, 0.5};
    for (long expected : {1000, 2000, 4000, 5000, 5000}) EXPECT_EQ(backoff.Next(), ms(expected));
    EXPECT_EQ(backoff.attempts(), 5);

    backoff.Reset();
    draws = {0.0, 0.0, 0.0, 0.0};
    // The ceiling applies before the jitter too: the fourth step is 8000 cut to 5000, then halved
    // to 2500.
    for (long expected : {500, 1000, 2000, 2500}) EXPECT_EQ(backoff.Next(), ms(expected));

    backoff.Reset();
    draws = {0.75, 0.75, 0.75};
    EXPECT_EQ(backoff.Next(), ms(1250));
    EXPECT_EQ(backoff.Next(), ms(2500));
    EXPECT_EQ(backoff.Next(), ms(5000));  // 4000 + 25 %, never over the last delay
}

TEST(ReconnectBackoff, DefaultRandomStaysInRangeAndManyAttemptsDoNotOverflow) {
    ReconnectBackoff backoff(ms(1000), ms(5000), 0.5);
    for (int i = 0; i < 5000; ++i) {
        const auto d = backoff.Next();
        // The first delay is 1000 ± 50 %, so 500 to 1500. Later ones start from at least 2000,
        // hence the floor of 1000.
        ASSERT_GE(d, ms(i == 0 ? 500 : 1000)) << i;
        ASSERT_LE(d, ms(5000)) << i;
        if (i == 0) {
            ASSERT_LE(d, ms(1500));
        }
    }
}
