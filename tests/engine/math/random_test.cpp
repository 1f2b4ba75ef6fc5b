/*
 * Checks the bounds of random ranges, the repeatability of seeded sources, and a scripted source
 * that hands out its values in turn and throws once they run out.
 */
#include <gtest/gtest.h>

#include "engine/math/Random.h"

using namespace engine;

TEST(Random, IntegerRangesExcludeTheMaximumAndFloatRangesIncludeIt) {
    SeededRandomSource r(42);
    bool sawMin = false, sawMaxMinusOne = false;
    // With three possible values, 2000 draws make missing either end practically impossible.
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 5;
        float f = r.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    EXPECT_EQ(r.Range(5, 5), 5);
    // A reversed range, like an empty one, gives its first argument.
    EXPECT_EQ(r.Range(7, 2), 7);
}

TEST(Random, SeededSourcesRepeatAndScriptedSourcesFailWhenEmpty) {
    SeededRandomSource a(7), b(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));

    Random::SetSource(std::make_unique<ScriptedRandomSource>(ScriptedRandomSource{4, 0.5}));
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.5f);
    EXPECT_THROW(Random::Range(0, 10), std::logic_error);
    // Replaces the used-up script, which would otherwise stay as the shared source.
    Random::Seed(1);
}
