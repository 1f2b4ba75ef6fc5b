/*
 * Checks a map tile that builds its layers piece by piece once a streaming probe touches its
 * trigger, and destroys them when the probe leaves. The fixture fills in the layer templates; the
 * tests then inject contacts and advance time by hand, so that they know which frame brings which
 * piece. Results are read through the tile's link_ references: the terrain hangs on the tile
 * itself, the other layers on propsParent. The setting_props value decides which optional layers
 * are built and is stored before the contact.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/Prefs.h"
#include "world/map/LocationData.h"

namespace {

// The name is captured by value, because the template runs after this call has returned and the
// argument may be gone.
engine::Template Piece(const std::string& name) {
    return engine::Template(name, [name](engine::Scene& scene) { return scene.CreateObject(name); });
}

// Pieces("stone", 2) gives the templates stone0 and stone1.
std::vector<engine::Template> Pieces(const std::string& layer, int count) {
    std::vector<engine::Template> pieces;
    for (int i = 0; i < count; ++i) pieces.push_back(Piece(layer + std::to_string(i)));
    return pieces;
}

// A root that was never built or is already destroyed counts as 0, so layers that were left out
// can be compared like the others.
size_t Children(const engine::Ref<engine::GameObject>& root) {
    return root ? root->transform()->childCount() : 0;
}

}  // namespace

// A tile with two pieces in each piece layer, and a streaming probe that can touch it.
class LocationDataTest : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        engine::GameObject* object = scene->CreateObject("tile");
        object->transform()->SetPosition({0, 0, -1000});  // out of reach of the player's own probe
        object->AddComponent<engine::BoxCollider>()->isTrigger = true;
        tile = object->AddComponent<LocationData>();
        tile->propsParent = scene->CreateObject("props", object->transform())->transform();
        tile->LayerTerrain = Piece("terrain");
        tile->LayerRoad = Piece("road");
        tile->LayerBuilding = Piece("buildings");
        tile->LayerStone = Pieces("stone", 2);
        tile->LayerStone2 = Pieces("stoneExtra", 2);
        tile->LayerTree = Pieces("tree", 2);
        tile->LayerGrass = Pieces("grass", 2);
        tile->LayerGrass2 = Pieces("grassSecond", 2);
        tile->LayerGrass3 = Pieces("grassThird", 2);
        probe = Away(scene->CreateObject("RaycastStreaming"))->AddComponent<engine::SphereCollider>();
    }

    // Far from the tile, so that only the contacts a test makes count.
    static engine::GameObject* Away(engine::GameObject* object) {
        object->transform()->SetPosition({1000, 0, 0});
        return object;
    }
    engine::PhysicsWorld& physics() const { return *scene->GetSystem<engine::PhysicsWorld>(); }
    // The contact is delivered within the call, with no physics step, so the tile's first reaction
    // can be checked right away. A failed ASSERT here ends just this helper, not the test that
    // called it.
    void Enter() { ASSERT_TRUE(physics().InjectContactEnter(*probe, *tile->gameObject()->GetComponent<engine::BoxCollider>())); }
    void Leave() { ASSERT_TRUE(physics().InjectContactExit(*probe, *tile->gameObject()->GetComponent<engine::BoxCollider>())); }
    // One frame a little longer than the wait between pieces: exactly one piece.
    void NextPiece() { Frame(0.031f); }
    // With the setting at 0 the whole tile takes nine such frames, so forty leave ample room for
    // the three further layers of setting 2.
    void Load() {
        for (int i = 0; i < 40; ++i) NextPiece();
    }
    // Counts layer roots, not pieces, and leaves out the terrain, which has another parent.
    size_t Props() const { return tile->propsParent->childCount(); }

    LocationData* tile = nullptr;
    engine::SphereCollider* probe = nullptr;
};

TEST_F(LocationDataTest, ThePropsSettingDecidesWhichLayersAreBuilt) {
    struct Case {
        int props;
        size_t stones, extraStones, grass, secondGrass, thirdGrass;
    };
    // Each step up only adds layers: 1 brings the second grass, 2 the extra stones and the third
    // grass.
    for (const Case& c : {Case{0, 2, 0, 2, 0, 0}, Case{1, 2, 0, 2, 2, 0}, Case{2, 2, 2, 2, 2, 2}}) {
        SCOPED_TRACE("setting_props " + std::to_string(c.props));
        engine::Prefs::SetInt("setting_props", c.props);
        Enter();
        Load();
        EXPECT_EQ(Children(tile->link_stones), c.stones);
        EXPECT_EQ(Children(tile->link_stones2), c.extraStones);
        // A layer that is left out has no root at all. Children alone could not show this, since
        // an empty root gives 0 as well.
        EXPECT_EQ(static_cast<bool>(tile->link_stones2), c.extraStones > 0);
        EXPECT_EQ(Children(tile->link_Trees), 2u);
        EXPECT_EQ(Children(tile->link_Grass), c.grass);
        EXPECT_EQ(Children(tile->link_Grass2), c.secondGrass);
        EXPECT_EQ(Children(tile->link_Grass3), c.thirdGrass);
        ASSERT_TRUE(tile->link_terrain);
        EXPECT_EQ(tile->link_terrain->transform()->parent(), tile->transform());
        ASSERT_TRUE(tile->link_Roads);
        EXPECT_EQ(tile->link_Roads->name, "road");
        EXPECT_EQ(tile->link_Roads->transform()->parent(), tile->propsParent.get());
        ASSERT_TRUE(tile->link_Buildings);
        EXPECT_EQ(tile->link_Buildings->transform()->parent(), tile->propsParent.get());
        // The same tile serves the next setting, so it is emptied and given a frame before the
        // next contact.
        Leave();
        Frame();
    }
}

// Counted in waits after the contact: 1 the stones' root, 2 a stone, 3 the second stone and the
// trees' root, 4 a tree, 5 the second tree and the road, 6 the grass root, 7 and 8 the grass, 9
// the buildings.
TEST_F(LocationDataTest, PiecesComeOnePerWaitInLayerOrder) {
    Enter();  // props 0: terrain, 2 stones, 2 trees, road, 2 grass, buildings
    ASSERT_TRUE(tile->link_terrain) << "the terrain comes at once";
    EXPECT_FALSE(tile->link_stones);
    NextPiece();
    ASSERT_TRUE(tile->link_stones);
    EXPECT_EQ(Children(tile->link_stones), 0u) << "an empty root, then a wait before each piece";
    NextPiece();
    EXPECT_EQ(Children(tile->link_stones), 1u);
    // This frame and the next add up to the 0.031 of one NextPiece: the wait runs on across frames
    // and does not start afresh with each.
    Frame(0.01f);
    EXPECT_EQ(Children(tile->link_stones), 1u) << "no piece before the wait is over";
    Frame(0.021f);
    EXPECT_EQ(Children(tile->link_stones), 2u);
    // The extra stones are skipped at this setting and cost no wait, so the trees' root appears in
    // the same frame as the last stone.
    EXPECT_FALSE(tile->link_stones2);
    ASSERT_TRUE(tile->link_Trees);
    EXPECT_EQ(Children(tile->link_Trees), 0u);
    NextPiece();
    EXPECT_EQ(Children(tile->link_Trees), 1u);
    EXPECT_FALSE(tile->link_Roads);
    NextPiece();
    EXPECT_EQ(Children(tile->link_Trees), 2u);
    EXPECT_TRUE(tile->link_Roads) << "the road comes right after the last tree, then a wait";
    EXPECT_FALSE(tile->link_Grass);
    NextPiece();
    ASSERT_TRUE(tile->link_Grass);
    EXPECT_EQ(Children(tile->link_Grass), 0u);
    NextPiece();
    EXPECT_EQ(Children(tile->link_Grass), 1u);
    NextPiece();
    EXPECT_EQ(Children(tile->link_Grass), 2u);
    EXPECT_FALSE(tile->link_Buildings) << "the buildings come after a wait of their own";
    NextPiece();
    EXPECT_TRUE(tile->link_Buildings);
}

TEST_F(LocationDataTest, LeavingMidLoadDestroysWhatWasBuiltAndTheLoadGoesOn) {
    Enter();
    NextPiece();
    NextPiece();  // one stone
    // References of the test's own show that the objects themselves are destroyed, not merely that
    // the tile has let go of them.
    engine::Ref<engine::GameObject> terrain = tile->link_terrain;
    engine::Ref<engine::GameObject> stones = tile->link_stones;
    ASSERT_EQ(Children(stones), 1u);
    Leave();
    EXPECT_FALSE(terrain);
    EXPECT_FALSE(stones);
    EXPECT_FALSE(tile->link_terrain);
    // Leaving does not cancel the running load, so more frames still bring pieces although the
    // probe is gone.
    Load();
    EXPECT_FALSE(tile->link_terrain) << "a passed layer is not built again";
    EXPECT_FALSE(tile->link_stones) << "the rest of the destroyed layer is left out";
    EXPECT_EQ(Children(tile->link_Trees), 2u) << "the layers not reached yet are built";
    EXPECT_TRUE(tile->link_Roads);
    EXPECT_EQ(Children(tile->link_Grass), 2u);
    EXPECT_TRUE(tile->link_Buildings);
    EXPECT_EQ(Props(), 4u) << "trees, road, grass and buildings: four roots under the props parent";
}

TEST_F(LocationDataTest, ReEnteringBuildsEveryLayerAgain) {
    Enter();
    Load();
    // The first load has run to its end here, so nothing is built after the tile is emptied,
    // unlike in the test before.
    Leave();
    Frame();
    EXPECT_EQ(Props(), 0u);
    Enter();
    Load();
    EXPECT_TRUE(tile->link_terrain);
    EXPECT_EQ(Children(tile->link_stones), 2u);
    EXPECT_EQ(Children(tile->link_Trees), 2u);
    EXPECT_TRUE(tile->link_Roads);
    EXPECT_EQ(Children(tile->link_Grass), 2u);
    EXPECT_TRUE(tile->link_Buildings);
    // A root surviving from the first visit would push this above five.
    EXPECT_EQ(Props(), 5u) << "stones, trees, road, grass and buildings, once each";
}

TEST_F(LocationDataTest, OnlyTheStreamingProbeLoadsTheTile) {
    // The same kind of collider in the same place as the probe; the object's name is the
    // difference the tile goes by.
    auto* other = Away(scene->CreateObject("player"))->AddComponent<engine::SphereCollider>();
    ASSERT_TRUE(physics().InjectContactEnter(*other, *tile->gameObject()->GetComponent<engine::BoxCollider>()));
    // Runs the full loading time, so that a load starting late would be noticed too.
    Load();
    EXPECT_FALSE(tile->link_terrain);
    EXPECT_EQ(Props(), 0u);
}
