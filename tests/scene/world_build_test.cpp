/*
 * Checks the world that starting the scene builds: map tiles in a row, spawn points, NPCs, the
 * navmesh and the templates that units are made from. Terrain and props come and go with a probe
 * under the player's proxy, so tests about them first move the proxy and let time run, then look
 * objects up by path. A path that leads nowhere counts as not built. Setup stops before a
 * character enters, so the world has no NPCs until a test goes through the entry calls itself.
 */
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "GameSceneFixture.h"
#include "economy/npc/QuestManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Prefs.h"
#include "state/UnitData.h"
#include "world/creatures/AIWeaponTrigger.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Options.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"
#include "world/creatures/Zombie.h"
#include "world/environment/HomeRoof.h"
#include "world/map/LocationData.h"
#include "world/map/SpawnPoint.h"
#include "world/map/UnitTemplates.h"

namespace {

const std::string kMap = "World/Map/";
// The probe hangs under the proxy, so moving the proxy moves the probe and nothing else has to be
// told.
const std::string kProbe = "World/transformPlayerParent/LocalPlayer/ghost/RaycastStreaming";

// As a function template its address can stand in a table: &Has<Wolf> is a plain function pointer
// that tests for one component type.
template <typename Component>
bool Has(engine::GameObject& object) {
    return object.GetComponent<Component>() != nullptr;
}

}  // namespace

class WorldBuildTest : public GameSceneTest {
protected:
    void SetUp() override { Start(); }

    // Returns null for whatever is not there, which the tests use to show that a part is not built
    // or has been removed.
    engine::GameObject* Find(const std::string& path) const {
        for (engine::Transform* root : scene->roots()) {
            const std::string& name = root->gameObject()->name;
            // The slash belongs to the comparison, so a root called "World2" is not taken for
            // "World". For "World/Map/map_06" the root "World" is asked for "Map/map_06". A bare
            // root name has no slash and gives null.
            if (path.rfind(name + "/", 0) == 0)
                if (engine::Transform* found = root->Find(path.substr(name.size() + 1))) return found->gameObject();
        }
        return nullptr;
    }
    // The tile object itself stays in the scene whether it is loaded or not, so its terrain child
    // is what tells the two apart.
    bool Loaded(const std::string& tile) const { return Find(kMap + tile + "/terrain") != nullptr; }

    // Puts the player's proxy (and so the streaming probe) at `position` and lets the tiles stream.
    void ProxyAt(engine::Vector3 position) {
        player().ghost->transform()->SetPosition(position);
        RunFor(2);
    }

    // Places the body along with the proxy, for triggers that react to the player. The time is too
    // short to count on for streaming, so bring the tile in with ProxyAt first.
    void StandAt(engine::Vector3 position) {
        player().ghost->transform()->SetPosition(position);
        tickworld::PlacePlayer(position);
        RunFor(0.2f);
    }

    // -1 means that the layer is not there at all, as opposed to 0 for a layer without pieces.
    int Pieces(const std::string& tile, const std::string& layer) const {
        engine::GameObject* root = Find(kMap + tile + "/props/" + layer);
        return root ? root->transform()->childCount() : -1;
    }
};

TEST_F(WorldBuildTest, TilesSitOnTheirSquaresWithTriggerAndPropsParent) {
    struct Case {
        const char* name;
        float x;
    };
    for (const Case& c : {Case{"map_06", 0}, Case{"map_10", 64}, Case{"map_11", 128}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* tile = Object(kMap + c.name);
        ASSERT_NE(tile, nullptr);
        // Tiles are 64 wide and 64 apart, so squares centred on these positions meet edge to edge:
        // map_06 spans x -32 to 32, map_10 32 to 96 and map_11 96 to 160.
        EXPECT_EQ(tile->transform()->position(), engine::Vector3(c.x, 0, 0));
        auto* cell = tile->GetComponent<LocationData>();
        ASSERT_NE(cell, nullptr);
        // The props parent is there before the tile loads; loading fills it.
        EXPECT_EQ(cell->propsParent.get(), Object(kMap + c.name + "/props")->transform());
        auto* trigger = tile->GetComponent<engine::BoxCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
        EXPECT_EQ(trigger->size.x, 64);
        EXPECT_EQ(trigger->size.z, 64);
        EXPECT_FALSE(Loaded(c.name)) << "nothing is built before the probe comes";
    }
    // map_10 lies between the other two, so it has a neighbour on either side.
    EXPECT_EQ(Object(kMap + "map_10")->GetComponent<LocationData>()->neighbors.size(), 2u);

    engine::GameObject* probe = Object(kProbe);
    ASSERT_NE(probe, nullptr);
    auto* sphere = probe->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
    // The radius decides which tiles load at a given spot, and the positions in the streaming
    // tests are chosen to suit it.
    EXPECT_EQ(sphere->radius, 24);
}

TEST_F(WorldBuildTest, TheProbeLoadsTheTilesAroundTheStartPointAndFurtherEast) {
    EXPECT_EQ(data().startPoint->transform()->position(), engine::Vector3(20, 0, 4));
    // Turning the forward axis by the rotation gives the direction faced. Here it is +x, the way
    // to map_10 and map_11.
    const engine::Vector3 facing = data().startPoint->transform()->rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(facing.x, 1, 1e-4);
    EXPECT_NEAR(facing.z, 0, 1e-4);

    // With a radius of 24 the probe spans x -4 to 44. That crosses the border at 32 into map_10
    // but stays short of 96, where map_11 begins.
    ProxyAt({20, 0, 4});
    EXPECT_TRUE(Loaded("map_06"));
    EXPECT_TRUE(Loaded("map_10"));
    EXPECT_FALSE(Loaded("map_11"));
    engine::GameObject* ground = Object(kMap + "map_06/terrain/ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->tag, "InteractiveGround");
    ASSERT_NE(ground->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(ground->GetComponent<engine::Renderer>()->kind, engine::RendererKind::Plane);
    EXPECT_EQ(ground->transform()->position().y, 0) << "flat on the tile's ground";
    // Two steps up, from the ground through "terrain" to the tile, so the ground belongs to the
    // right square.
    EXPECT_EQ(ground->transform()->parent()->parent()->gameObject()->name, "map_06");
    EXPECT_NE(Find(kMap + "map_06/props/roads/road"), nullptr);
    EXPECT_NE(Find(kMap + "map_06/props/buildings/house_roof"), nullptr);

    // The probe now spans x 52 to 100: past 96, so map_11 loads, and clear of map_06, which ends
    // at 32 and must be dropped.
    ProxyAt({76, 0, 4});
    EXPECT_FALSE(Loaded("map_06"));
    // The props must go together with the terrain, and one of their layers stands for them here.
    EXPECT_EQ(Find(kMap + "map_06/props/trees"), nullptr);
    EXPECT_TRUE(Loaded("map_10"));
    EXPECT_TRUE(Loaded("map_11"));
}

TEST_F(WorldBuildTest, ThePropsSettingDecidesTheStoneAndGrassLayers) {
    struct Case {
        int props;
        int stones, stones2, trees, grass, grass2, grass3;
    };
    // map_06 holds 3 stones, 2 extra stones, 5 trees and grass of 3, 5 and 8 pieces; -1: not built.
    for (const Case& c : {Case{0, 3, -1, 5, 3, -1, -1}, Case{1, 3, -1, 5, 3, 5, -1}, Case{2, 3, 2, 5, 3, 5, 8}}) {
        SCOPED_TRACE("setting_props " + std::to_string(c.props));
        // Written before the probe arrives, because the layers are chosen while the tile is built.
        // Stones, trees and the first grass come at every level; 1 adds the second grass, and 2
        // adds the third grass and the extra stones.
        engine::Prefs::SetInt("setting_props", c.props);
        ProxyAt({20, 0, 4});
        EXPECT_EQ(Pieces("map_06", "stones"), c.stones);
        EXPECT_EQ(Pieces("map_06", "stones2"), c.stones2);
        EXPECT_EQ(Pieces("map_06", "trees"), c.trees);
        EXPECT_EQ(Pieces("map_06", "grass"), c.grass);
        EXPECT_EQ(Pieces("map_06", "grass2"), c.grass2);
        EXPECT_EQ(Pieces("map_06", "grass3"), c.grass3);
        // The tile has to be gone before the next round, or the coming setting would meet layers
        // that are already built. At z 200 the probe is far beyond the tiles' edge at 32.
        ProxyAt({200, 0, 200});  // away again: everything goes
        EXPECT_FALSE(Loaded("map_06"));
    }
}

TEST_F(WorldBuildTest, TheHouseRoofHidesWhileThePlayerStandsInside) {
    // Roof and trigger are props of map_06, so they do not exist until the tile has streamed in.
    ProxyAt({20, 0, 4});
    engine::GameObject* roof = Object(kMap + "map_06/props/buildings/house_roof");
    ASSERT_NE(roof, nullptr);
    auto* mesh = roof->GetComponent<engine::Renderer>();
    auto* home = Object(kMap + "map_06/props/buildings/roofTrigger")->GetComponent<HomeRoof>();
    ASSERT_NE(home, nullptr);
    // The trigger and the roof are separate objects, tied together by this reference alone.
    EXPECT_EQ(home->roofMesh.get(), mesh);

    // The model follows the proxy after every frame: both stand there.
    StandAt({-16, 0, -10});
    EXPECT_EQ(live().area, Area::Home);
    // In this mode the mesh is not drawn but still casts its shadow, so the room can be seen and
    // the house keeps its shade outside.
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    // Same x, but 14 further along z, which is outside the house. Both the area and the roof must
    // change back.
    StandAt({-16, 0, 4});
    EXPECT_EQ(live().area, Area::Ground);
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::On);
}

TEST_F(WorldBuildTest, SpawnPointsRocksResurrectionPointsAndNpcsAreRegistered) {
    // Sets collapse points of the same kind: 11 creature points give 8 names and 9 resource points
    // give 7. The counts further down catch a lost duplicate that the names would not show.
    std::set<std::string> creatures, resources;
    for (const auto& point : data().allUnits) {
        ASSERT_TRUE(point);
        EXPECT_EQ(point->transform()->parent()->gameObject()->name, "SpawnPoints");
        // Creature and resource points are kept in separate lists, and a point's own answer must
        // agree with the list it is in.
        EXPECT_FALSE(point->IsResourcePoint());
        creatures.insert(point->unit->nameUnit);
    }
    for (const auto& point : data().allResourceSpawnPoints) {
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->IsResourcePoint());
        resources.insert(point->unit->nameUnit);
    }
    EXPECT_EQ(creatures, (std::set<std::string>{"Bandit", "Bandit chief", "Bear", "Boar", "Deer", "Rabbit", "Wolf",
                                                 "Zombie"}));
    EXPECT_EQ(resources, (std::set<std::string>{"Chest", "Herb bush", "Iron vein", "Rock", "Tree", "flower_blue",
                                                 "flower_red"}));
    EXPECT_EQ(data().allUnits.size(), 11u);
    EXPECT_EQ(data().allResourceSpawnPoints.size(), 9u);
    EXPECT_EQ(Object("World/SpawnPoints/wolf_1")->transform()->position(), engine::Vector3(70, 0, -26));

    EXPECT_EQ(data().allRocks.size(), 3u);
    ASSERT_EQ(data().ressurectionPoints.size(), 2u);
    // The order counts as well: the first entry belongs to map_06 and the second to map_11.
    EXPECT_EQ(data().ressurectionPoints[0]->location.get(), Object(kMap + "map_06"));
    EXPECT_EQ(data().ressurectionPoints[0]->point->transform()->position(), engine::Vector3(16, 0, 8));
    EXPECT_EQ(data().ressurectionPoints[1]->location.get(), Object(kMap + "map_11"));

    // Has to be checked ahead of the entry calls below, as those create the NPCs.
    EXPECT_EQ(Object("World/NPC")->transform()->childCount(), 0) << "no NPC before a character enters";
    EXPECT_TRUE(data().allQuestManagers.empty());
    EnterWorld();
    data().EnterWorldState();  // as the start button does
    for (const char* npc : {"Quest giver", "Vendor", "Barman", "Craft master", "Vault keeper", "Wounded traveller"}) {
        // What is drawn is a child called "model", so the renderer is looked for there and not on
        // the NPC itself.
        engine::GameObject* model = Object(std::string("World/NPC/") + npc + "/model");
        ASSERT_NE(model, nullptr) << npc;
        EXPECT_NE(model->GetComponent<engine::Renderer>(), nullptr) << npc;
    }
    EXPECT_EQ(Object("World/NPC/Quest giver")->transform()->position(), engine::Vector3(14, 0, -4));
    ASSERT_EQ(data().allQuestManagers.size(), 1u);
    EXPECT_EQ(data().allQuestManagers[0]->gameObject(), Object("World/NPC/Quest giver"));
    // The one quest giver holds as many quests as the default content defines, so added content
    // needs no change here.
    EXPECT_EQ(data().allQuestManagers[0]->questList.size(), DefaultContent().allQuests.size());
}

TEST_F(WorldBuildTest, TheNavmeshLeadsFromTheStartPointEastAlongTheRoad) {
    auto* navigation = scene->GetSystem<engine::NavMeshWorld>();
    ASSERT_NE(navigation, nullptr);
    // A path can be asked for just once the mesh is built, so a failure here explains those that
    // would follow.
    ASSERT_TRUE(navigation->built());
    auto path = navigation->CalculatePath({20, 0, 4}, {76, 0, 4});
    ASSERT_TRUE(path);
    EXPECT_FALSE(path->partial);
    ASSERT_FALSE(path->corners.empty());
    EXPECT_NEAR(path->corners.back().x, 76, 0.1);
    EXPECT_NEAR(path->corners.back().z, 4, 0.1);
    // The straight distance is 76 - 20 = 56, so a length this close to it leaves no room for a
    // detour. Not being partial means that the goal itself was reached.
    EXPECT_NEAR(path->length(), 56, 0.5) << "nothing stands on the road";

    // The house walls stand in the way: from outside to the back of the house is a detour.
    auto around = navigation->CalculatePath({-16, 0, -16}, {-16, 0, -12});
    ASSERT_TRUE(around);
    EXPECT_FALSE(around->partial);
    // In a straight line the two points are 4 apart. More than 8 shows that the path goes round
    // the walls and not through them.
    EXPECT_GT(around->length(), 8);
}

TEST_F(WorldBuildTest, EverySpeciesHasATemplateOfItsOwnLook) {
    struct Case {
        const char* prefab;
        bool (*species)(engine::GameObject&);
    };
    // Both bandits share one component type, so this column cannot tell them apart; their colour
    // has to.
    const Case cases[] = {
        {"unit_wolf", &Has<Wolf>},     {"unit_bear", &Has<Bear>},     {"unit_boar", &Has<Boar>},
        {"unit_deer", &Has<Deer>},     {"unit_rabbit", &Has<Rabbit>}, {"unit_zombie", &Has<Zombie>},
        {"unit_bandit", &Has<Bandit>}, {"unit_bandit_chief", &Has<Bandit>},
    };
    // Tuples have the ordering a set needs. Two prefabs of equal colour would share an entry and
    // leave fewer than eight.
    std::set<std::tuple<float, float, float>> colours;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        const engine::Template* tmpl = UnitTemplates::Find(c.prefab);
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* made = engine::Instantiate(*tmpl);
        ASSERT_NE(made, nullptr);
        auto* options = made->GetComponent<Options>();
        ASSERT_NE(options, nullptr);
        EXPECT_TRUE(c.species(*made));
        EXPECT_TRUE(options->agent);
        ASSERT_TRUE(options->model);
        const engine::Color colour = options->model->material.color;
        colours.insert({colour.r, colour.g, colour.b});
        EXPECT_EQ(made->tag, "Enemy");
        // Each instance goes before the next is made; its colour has already been copied.
        engine::Destroy(made);
    }
    EXPECT_EQ(colours.size(), 8u) << "each species in a colour of its own";

    EXPECT_TRUE(Object(kMap + "map_06"));  // the scene still stands
    // An instance of this template was made and destroyed in the loop, so this also shows that the
    // template can be used again.
    auto* bandit = engine::Instantiate(*UnitTemplates::Find("unit_bandit"));
    ASSERT_TRUE(bandit->GetComponent<Options>()->attackCollider);
    EXPECT_NE(bandit->GetComponent<Options>()->attackCollider->GetComponent<AIWeaponTrigger>(), nullptr);
}

TEST_F(WorldBuildTest, ResourceNodesHaveAModelAndButFlowersAnOpeningAnimator) {
    struct Case {
        const char* prefab;
        const char* tag;
        bool animated;
    };
    for (const Case& c : {Case{"resource_herbs", "Resource", true}, Case{"resource_iron", "Resource", true},
                          Case{"resource_chest", "Chest", true}, Case{"resource_flower_blue", "Resource", false},
                          Case{"resource_flower_red", "Resource", false}}) {
        SCOPED_TRACE(c.prefab);
        const engine::Template* tmpl = UnitTemplates::Find(c.prefab);
        ASSERT_NE(tmpl, nullptr);
        engine::GameObject* made = engine::Instantiate(*tmpl);
        EXPECT_EQ(made->tag, c.tag);
        // Stops before the first child is read if there is none.
        ASSERT_GE(made->transform()->childCount(), 1);
        EXPECT_NE(made->transform()->GetChild(0)->gameObject()->GetComponent<engine::Renderer>(), nullptr);
        // The model is child 0 and the opening animator, where there is one, child 1. Flowers have
        // the model alone, and a further child would fail here.
        EXPECT_EQ(made->transform()->childCount(), c.animated ? 2 : 1);
        if (c.animated) {
            EXPECT_NE(made->transform()->GetChild(1)->gameObject()->GetComponent<engine::Animator>(), nullptr);
        }
        // The trigger is on the root, beside the tag, and not on the model.
        auto* trigger = made->GetComponent<engine::SphereCollider>();
        ASSERT_NE(trigger, nullptr);
        EXPECT_TRUE(trigger->isTrigger);
    }
}

TEST_F(WorldBuildTest, ANearbyCreaturePointCreatesItsUnitAsItStarts) {
    SpawnPoint* near = data().allUnits.front().get();  // the first wolf
    // The player stands 29 along x from the point, which sets the distance for both points added
    // below.
    tickworld::PlacePlayer(near->transform()->position() + engine::Vector3(29, 0, 0));
    // A copy of the wolf's data, so the new points do not share the unit object of the existing
    // one.
    auto unit = std::make_shared<UnitData>(*near->unit);
    SpawnPoint* fresh = tickworld::AddSpawnPoint(*scene, unit, near->transform()->position(), "fresh");
    // Two units further from the player, 29 + 2 = 31. Together the points pin the creation
    // distance between 29 and 31, so a change to that range has to move them too.
    SpawnPoint* far = tickworld::AddSpawnPoint(*scene, unit, near->transform()->position() + engine::Vector3(-2, 0, 0),
                                               "far");
    // A single frame, as the near point must create its unit when it starts and not at some later
    // check.
    Frame();
    EXPECT_TRUE(fresh->UnitObject) << "29 away: made as it starts";
    EXPECT_FALSE(far->UnitObject) << "31 away: waits";
    EXPECT_EQ(fresh->respawning, 60);
}
