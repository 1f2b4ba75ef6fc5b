/*
 * Starts the game scene twice and compares the path and stable id of every object, so that ids are
 * non-zero, unique within a build and repeated by the next one.
 */
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"

namespace {

// Every object of the scene with its path, depth first from the roots in order.
void Collect(const engine::Transform& t, const std::string& above, std::vector<std::pair<std::string, int>>& out) {
    // A root has no leading slash: "World" with a child "NPC" gives "World", then "World/NPC".
    const std::string path = above.empty() ? t.gameObject()->name : above + "/" + t.gameObject()->name;
    out.emplace_back(path, t.gameObject()->stableId());
    for (int i = 0; i < t.childCount(); ++i) Collect(*t.GetChild(i), path, out);
}

std::vector<std::pair<std::string, int>> AllIdentifiers(const engine::Scene& scene) {
    std::vector<std::pair<std::string, int>> out;
    for (const engine::Transform* root : scene.roots()) Collect(*root, "", out);
    return out;
}

}  // namespace

TEST_F(GameSceneTest, EveryObjectOfTheGameSceneHasAUniqueIdentifierThatTheNextBuildRepeats) {
    Start();
    const auto first = AllIdentifiers(*scene);
    // `first` holds copied names and ids, so it stays valid whatever this does to the scene.
    Start();
    const auto second = AllIdentifiers(*scene);

    ASSERT_GT(first.size(), 100u) << "the game scene should hold its managers, world and interface";
    EXPECT_EQ(first, second);
    // A set drops repeats, so one shared id makes it smaller than the list.
    std::set<int> distinct;
    for (const auto& [path, id] : first) {
        EXPECT_NE(id, 0) << path;
        distinct.insert(id);
    }
    EXPECT_EQ(distinct.size(), first.size());
}
