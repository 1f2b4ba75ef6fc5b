/*
 * Moves a tagged probe in and out of a roof trigger and checks that the roof mesh and the player's
 * area follow. The fixture builds a house whose mesh and trigger are siblings, the trigger holding
 * HomeRoof with a link to the mesh. Contacts come from the physics, so each move needs a Step
 * before its effect can be read.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "world/environment/HomeRoof.h"
#include "world/player/LocalPlayerData.h"

namespace {

class HomeRoofTest : public ::testing::Test {
protected:
    HomeRoofTest() {
        // Time is shared by the whole process, so it is reset before the first frame runs.
        engine::Time::Reset();
        live = scene.CreateObject("LocalPlayerData")->AddComponent<LocalPlayerData>();

        engine::GameObject* house = scene.CreateObject("House");
        mesh = scene.CreateObject("RoofMesh", house->transform())->AddComponent<engine::Renderer>();
        engine::GameObject* trigger = scene.CreateObject("RoofTrigger", house->transform());
        trigger->AddComponent<engine::BoxCollider>()->isTrigger = true;
        trigger->AddComponent<HomeRoof>()->roofMesh = mesh;
    }

    // A probe far from the roof, tagged as given.
    engine::GameObject* Probe(const std::string& tag) {
        engine::GameObject* probe = scene.CreateObject("Probe");
        probe->tag = tag;
        probe->AddComponent<engine::BoxCollider>();
        // The probe starts 20 away, so moving it to the origin is a true entry into the trigger.
        probe->transform()->SetPosition({20, 0, 0});
        return probe;
    }
    // Frames covering at least one physics step.
    void Step() {
        scene.RunFrame(engine::Time::fixedDeltaTime());
        scene.RunFrame(engine::Time::fixedDeltaTime());
    }

    engine::Scene scene;
    LocalPlayerData* live = nullptr;
    engine::Renderer* mesh = nullptr;
};

TEST_F(HomeRoofTest, TheRoofHidesWhileThePlayersProbeIsInsideAndThePlayerIsHome) {
    engine::GameObject* probe = Probe("InteractiveHomeRoof");
    Step();
    EXPECT_EQ(live->area, Area::Ground) << "the area starts outdoors";

    probe->transform()->SetPosition({0, 0, 0});
    Step();
    // ShadowsOnly hides the mesh but keeps its shadow, so the room below does not light up when
    // the roof vanishes.
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::ShadowsOnly);
    EXPECT_EQ(live->area, Area::Home);

    probe->transform()->SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_EQ(live->area, Area::Ground);
}

TEST_F(HomeRoofTest, OtherContactsLeaveTheRoofAndTheAreaAlone) {
    // Swamp is neither the area set on entry nor the one set on leaving, so a wrong write in
    // either direction would show.
    live->area = Area::Swamp;
    // The collider and the path match the other test's probe; the tag alone makes the difference.
    engine::GameObject* foot = Probe("Foot");
    foot->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(mesh->shadowCastingMode, engine::ShadowCastingMode::On);
    EXPECT_EQ(live->area, Area::Swamp);
    foot->transform()->SetPosition({20, 0, 0});
    Step();
    EXPECT_EQ(live->area, Area::Swamp);
}

}  // namespace
