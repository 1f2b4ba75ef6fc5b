/*
 * Compares the pairs UniformGrid finds with a plain test of every pair, over random boxes mixed
 * with huge, touching and far-off ones, then tries empty input and boxes of no size.
 */
#include "engine/physics/UniformGrid.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using engine::Bounds;
using engine::IndexPair;
using engine::UniformGrid;
using engine::Vector3;

namespace {

// Gives each pair once, lower index first, sorted by first and then second index. The results are
// compared as whole vectors, so the grid has to return this same order.
std::vector<IndexPair> BruteForce(const std::vector<Bounds>& boxes) {
    std::vector<IndexPair> out;
    for (uint32_t i = 0; i < boxes.size(); ++i)
        for (uint32_t j = i + 1; j < boxes.size(); ++j)
            if (boxes[i].Intersects(boxes[j])) out.push_back({i, j});
    return out;
}

TEST(Broadphase, FindsExactlyTheIntersectingPairsOnce) {
    // The fixed seed repeats the sequence on each run, while one generator shared by all rounds
    // makes the rounds differ.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-50, 50), size(0.2f, 3.0f);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        std::vector<Bounds> boxes;
        for (int i = 0; i < 400; ++i) {
            // Heights shrink to -2.5 to 2.5, a flat layer in which many boxes overlap.
            const Vector3 c{pos(rng), pos(rng) * 0.05f, pos(rng)};
            boxes.push_back(Bounds::FromCenterExtents(c, Vector3{size(rng), size(rng), size(rng)} * 0.5f));
        }
        // Zones far larger than the rest, two of them overlapping, and boxes touching exactly.
        boxes.push_back(Bounds::FromCenterExtents({0, 0, 0}, {40, 5, 40}));
        boxes.push_back(Bounds::FromCenterExtents({30, 0, 30}, {30, 5, 30}));
        boxes.push_back({{100, 0, 0}, {101, 1, 1}});
        // Shares the face x = 101 with the box before it. Bounds::Intersects decides whether
        // touching counts, as BruteForce relies on it.
        boxes.push_back({{101, 0, 0}, {102, 1, 1}});
        boxes.push_back({{100, 1, 1}, {101, 2, 2}});  // touches the first at one corner
        // Boxes so vast that covering their cells would cost more than testing them against all.
        boxes.push_back(Bounds::FromCenterExtents({0, 0, 0}, {3000, 1, 3000}));
        boxes.push_back(Bounds::FromCenterExtents({1000, 0, 0}, {2500, 1, 2500}));
        boxes.push_back(Bounds::FromCenterExtents({0, 50, 0}, {3000, 1, 3000}));  // above everything
        UniformGrid grid;
        std::vector<IndexPair> found;
        grid.FindPairs(boxes, found);
        EXPECT_EQ(found, BruteForce(boxes));
    }
}

TEST(Broadphase, CopesWithPointsAndFewBoxes) {
    UniformGrid grid;
    std::vector<IndexPair> found;
    grid.FindPairs({}, found);
    EXPECT_TRUE(found.empty());
    grid.FindPairs({Bounds{{1, 1, 1}, {1, 1, 1}}}, found);
    EXPECT_TRUE(found.empty());
    // The two equal points must pair although they have no volume, the one a unit away must not,
    // and the last tries a coordinate of ten million.
    const std::vector<Bounds> points = {{{1, 1, 1}, {1, 1, 1}}, {{1, 1, 1}, {1, 1, 1}}, {{2, 1, 1}, {2, 1, 1}},
                                        {{1e7f, 0, 0}, {1e7f, 0, 0}}};
    grid.FindPairs(points, found);
    EXPECT_EQ(found, (std::vector<IndexPair>{{0, 1}}));
}

}  // namespace
