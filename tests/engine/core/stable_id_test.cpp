/*
 * Checks the integer that stableId gives an object: the same when the same layout is built again,
 * distinct between objects, and fixed once it has been asked for. Build lays out one small world
 * in a given scene, and Ids reads its numbers out by role, so that two worlds can be compared as
 * maps after their scenes are gone. Taken together, the tests tie the number to the object's path
 * at the time of asking, not to the order of creation.
 */
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// A small world: two same-named NPCs under "World", a shop under "Town".
struct Layout {
    engine::GameObject* first = nullptr;
    engine::GameObject* second = nullptr;
    engine::GameObject* shop = nullptr;
};

Layout Build(engine::Scene& scene, const std::function<void(engine::Scene&)>& extra = {}) {
    // Runs before the world is made, so its objects come first in creation order; numbers dealt
    // out by a counter would shift. An empty function tests false and is skipped.
    if (extra) extra(scene);
    engine::GameObject* world = scene.CreateObject("World");
    engine::GameObject* town = scene.CreateObject("Town");
    Layout l;
    l.first = scene.CreateObject("CraftNPC", world->transform());
    l.second = scene.CreateObject("CraftNPC", world->transform());
    l.shop = scene.CreateObject("Shop", town->transform());
    return l;
}

std::map<std::string, int> Ids(const Layout& l) {
    return {{"first", l.first->stableId()}, {"second", l.second->stableId()}, {"shop", l.shop->stableId()}};
}

}  // namespace

TEST(StableObjectId, SameSceneBuiltTwiceGivesTheSameIdentifiers) {
    std::map<std::string, int> before, after;
    {
        engine::Scene scene;
        before = Ids(Build(scene));
    }
    {
        engine::Scene scene;
        after = Ids(Build(scene));
    }
    EXPECT_EQ(before, after);
    std::set<int> distinct;
    for (const auto& [name, id] : before) {
        EXPECT_NE(id, 0) << name;
        EXPECT_GT(id, 0) << name;
        distinct.insert(id);
    }
    // Three, not two: first and second share the path World/CraftNPC and still need separate
    // numbers.
    EXPECT_EQ(distinct.size(), 3u);
}

TEST(StableObjectId, ObjectsAddedElsewhereLeaveTheIdentifiersAsTheyWere) {
    std::map<std::string, int> plain, grown;
    {
        engine::Scene scene;
        plain = Ids(Build(scene));
    }
    {
        engine::Scene scene;
        grown = Ids(Build(scene, [](engine::Scene& s) {
            // Made first, and beside and below the objects compared: none shares their path.
            engine::GameObject* panel = s.CreateObject("Panel");
            s.CreateObject("Button", panel->transform());
            // Its path is "Shop", while the compared object is at "Town/Shop": an equal name alone
            // must not disturb the number.
            s.CreateObject("Shop");
        }));
    }
    EXPECT_EQ(plain, grown);
}

TEST(StableObjectId, KeptForTheObjectsLifeWhenItMovesOrIsRenamed) {
    engine::Scene scene;
    Layout l = Build(scene);
    const int id = l.first->stableId();
    l.first->transform()->SetParent(l.shop->transform());
    l.first->name = "Moved";
    // The path is Town/Shop/Moved by now, so this holds because the first answer was kept, not
    // worked out afresh.
    EXPECT_EQ(l.first->stableId(), id);
}

TEST(StableObjectId, AnObjectTakingTheFreedPathOfADestroyedOneGetsItsIdentifier) {
    engine::Scene scene;
    engine::GameObject* world = scene.CreateObject("World");
    engine::GameObject* npc = scene.CreateObject("CraftNPC", world->transform());
    const int id = npc->stableId();
    engine::Destroy(npc);
    // Destroy leaves the object in place until a frame releases it, and with it the path that the
    // next object takes.
    scene.RunFrame(0.02f);
    engine::GameObject* again = scene.CreateObject("CraftNPC", world->transform());
    EXPECT_EQ(again->stableId(), id);
}

TEST(StableObjectId, TwoObjectsAtOnePathStillGetDistinctIdentifiers) {
    engine::Scene scene;
    engine::GameObject* world = scene.CreateObject("World");
    engine::GameObject* a = scene.CreateObject("CraftNPC", world->transform());
    const int first = a->stableId();
    // A second object comes to a's old place (a moved away after it was asked for).
    a->transform()->SetParent(nullptr);
    engine::GameObject* b = scene.CreateObject("CraftNPC", world->transform());
    // b is now the one object at World/CraftNPC, so its path alone would lead to the number a was
    // given there. a still holds that number, so b has to get another.
    EXPECT_NE(b->stableId(), first);
    EXPECT_NE(b->stableId(), 0);
    EXPECT_EQ(a->stableId(), first);
}
