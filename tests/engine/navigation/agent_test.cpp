/*
 * Checks how an agent plans a path on a navigation mesh and walks it frame by frame. A test
 * declares ground and obstacles on the scene's NavMeshWorld, builds the mesh, creates an agent and
 * gives it a destination, then runs frames and compares its position, velocity and remaining
 * distance with worked-out values. The order matters: geometry goes in before Build, and without a
 * built mesh SetDestination is refused. The fixture holds the scene by pointer, so a test can put
 * another in its place.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class Agents : public ::testing::Test {
protected:
    Agents() {
        // The clock is shared between tests, so each one starts it afresh.
        Time::Reset();
        world = &scene->GetOrAddSystem<NavMeshWorld>();
    }

    // A flat 40 x 40 ground at y = 0 around the origin.
    void FlatGround() { ASSERT_TRUE(world->AddGroundRect({0, 0, 0}, 40, 40)); }
    // A fatal assertion needs a function returning void, and it leaves this helper, not the test
    // that called it.
    void BuildMesh() { ASSERT_TRUE(world->Build()); }
    NavMeshAgent* Agent(Vector3 at, float speed = 4.0f) {
        // Uses whichever scene the fixture holds at the time, so a test that swaps scenes does so
        // before asking for an agent there.
        GameObject* o = scene->CreateObject("agent");
        o->transform()->SetPosition(at);
        auto* a = o->AddComponent<NavMeshAgent>();
        a->speed = speed;
        return a;
    }
    void Frame(float dt = kFrame) { scene->RunFrame(dt); }
    static Vector3 At(const NavMeshAgent* a) { return a->transform()->position(); }

    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    // Points into the scene and does not own it; after a swap of scenes it has to be fetched again
    // before use.
    NavMeshWorld* world = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(Agents, OnFlatGroundWalksTheStraightLineInDistanceOverSpeed) {
    FlatGround();
    BuildMesh();
    // The difference is (20, 0, 15), a 3-4-5 triangle times 5, so distances come out as round
    // numbers.
    const Vector3 from{-10, 0, -3}, to{10, 0, 12};  // 25 apart
    NavMeshAgent* agent = Agent(from, 5.0f);
    ASSERT_TRUE(agent->SetDestination(to));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathCorners(), std::vector<Vector3>{to});  // one straight leg, end exact
    EXPECT_EQ(agent->steeringTarget(), to);
    EXPECT_EQ(agent->destination(), to);
    EXPECT_NEAR(agent->remainingDistance(), 25.0f, 1e-4f);

    const Vector3 direction = (to - from).normalized();
    int frames = 0;
    // The cap on frames ends the loop if the agent never arrives, and the frame count check below
    // then fails.
    while (agent->hasPath() && frames < 1000) {
        Frame();
        ++frames;
        // The arriving step may be shorter than a full one, so the checks below apply just while a
        // path is left.
        if (!agent->hasPath()) break;
        // 5 units a second over 0.02 s is 0.1 a frame, so after 10 frames 1 has been walked and 24
        // remain.
        const float walked = 5.0f * kFrame * static_cast<float>(frames);
        ExpectNear(At(agent), from + direction * walked, 1e-4f);
        EXPECT_NEAR(agent->remainingDistance(), 25.0f - walked, 1e-4f);
        ExpectNear(agent->velocity(), direction * 5.0f, 1e-3f);
    }
    // 25 / 5 = 5 s = 250 frames, to within one frame.
    EXPECT_NEAR(frames, 250, 1);
    ExpectNear(At(agent), to, 1e-5f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->steeringTarget(), At(agent));
    // The arriving frame still reports the motion it made; it takes one more frame without a path
    // for the velocity to be zero.
    Frame();
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    ExpectNear(At(agent), to, 1e-5f);
}

TEST_F(Agents, MotionIsMinOfSpeedTimesFrameAndWhatIsLeft) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({0, 0, 0}, 2.0f);
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    Frame(1.0f);
    ExpectNear(At(agent), {2, 0, 0}, 1e-5f);
    EXPECT_NEAR(agent->remainingDistance(), 1.0f, 1e-5f);
    Frame(1.0f);  // only 1 left: stops on the point
    ExpectNear(At(agent), {3, 0, 0}, 1e-5f);
    EXPECT_FALSE(agent->hasPath());
    // Velocity is the distance really covered over the frame's time: 1 unit in 1 s, although the
    // speed is 2.
    ExpectNear(agent->velocity(), {1, 0, 0}, 1e-5f);
}

TEST_F(Agents, ATurningAgentFacesEachLegOfItsWalkAndKeepsItsHeadingWhenStill) {
    FlatGround();
    BuildMesh();
    struct Leg {
        Vector3 to;
        Vector3 facing;
    };
    // Each leg starts where the last one ended. The third goes from (8, 0, -6) to (2, 0, 2), a
    // difference of (-6, 0, 8) with length 10, hence the facing (-0.6, 0, 0.8).
    const Leg legs[] = {{{8, 0, 0}, {1, 0, 0}}, {{8, 0, -6}, {0, 0, -1}}, {{2, 0, 2}, {-0.6f, 0, 0.8f}}};
    NavMeshAgent* agent = Agent({0, 0, 0});
    agent->updateRotation = true;
    // A heading that none of the legs has, so the first facing must come from the walk itself.
    agent->transform()->SetEulerAngles({0, 30, 0});
    for (const Leg& leg : legs) {
        // The sums are 8, 2 and 4, so the trace tells the legs apart.
        SCOPED_TRACE(leg.to.x + leg.to.z);
        ASSERT_TRUE(agent->SetDestination(leg.to));
        Frame();
        ExpectNear(agent->transform()->forward(), leg.facing, 1e-4f);
        EXPECT_NEAR(agent->transform()->eulerAngles().x, 0.0f, 1e-3f) << "turned about the vertical axis only";
        // The last step of a leg may be a sliver; it keeps the leg's heading.
        for (int i = 0; i < 1000 && agent->hasPath(); ++i) Frame();
        ExpectNear(At(agent), leg.to, 1e-4f);
        ExpectNear(agent->transform()->forward(), leg.facing, 1e-4f);
        Frame();  // still: the heading stays
        ExpectNear(agent->transform()->forward(), leg.facing, 1e-4f);
    }
}

TEST_F(Agents, AnAgentLeftToItsOwnerKeepsTheRotationItWasGiven) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({0, 0, 0});
    // updateRotation is left as it was created, unlike in the test before, and the walk must not
    // touch this yaw.
    agent->transform()->SetEulerAngles({0, 30, 0});
    const Vector3 before = agent->transform()->forward();
    ASSERT_TRUE(agent->SetDestination({-8, 0, 3}));
    for (int i = 0; i < 20; ++i) Frame();
    // 20 frames of 0.02 s at speed 4 cover about 1.6, which shows that the agent did walk while
    // its rotation stayed.
    EXPECT_GT(Vector3::Distance(At(agent), {0, 0, 0}), 1.0f);
    ExpectNear(agent->transform()->forward(), before, 1e-5f);
}

TEST_F(Agents, NoPathMeansZeroDistanceAndOwnPosition) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({1, 0, 2});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->steeringTarget(), Vector3(1, 0, 2));
    EXPECT_EQ(agent->destination(), Vector3(1, 0, 2));
    // The call succeeds although there is nothing to walk, so a true result does not imply that
    // hasPath is true.
    ASSERT_TRUE(agent->SetDestination({1, 0, 2}));  // already there
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

struct ObstacleCase {
    const char* what;
    Vector3 size;
    float yaw;
};

TEST_F(Agents, RoutesAroundABoxAndNeverEntersIt) {
    const ObstacleCase cases[] = {
        {"square block", {4, 2, 4}, 0},
        {"wall across the way", {1, 3, 14}, 0},
        {"turned block", {4, 2, 4}, 45},
    };
    for (const ObstacleCase& k : cases) {
        SCOPED_TRACE(k.what);
        // A fresh scene for each case keeps the boxes from piling up. The old NavMeshWorld goes
        // with its scene, so world is fetched again.
        scene = std::make_unique<Scene>();
        world = &scene->GetOrAddSystem<NavMeshWorld>();
        FlatGround();
        const Quaternion turn = Quaternion::Euler(0, k.yaw, 0);
        // The centre is at half the height, so the box stands on the ground.
        ASSERT_TRUE(world->AddObstacleBox({0, k.size.y * 0.5f, 0}, k.size, turn));
        BuildMesh();
        auto inside = [&](Vector3 p) {
            // Turns the point into the box's own axes, so that one comparison with the half sizes
            // serves the turned block too. Height is left out because the walk stays at y = 0, and
            // a point exactly on a face counts as outside.
            const Vector3 local = Quaternion::Inverse(turn) * (p - Vector3{0, k.size.y * 0.5f, 0});
            return std::fabs(local.x) < k.size.x * 0.5f && std::fabs(local.z) < k.size.z * 0.5f;
        };
        // The straight line between these passes through the middle of the box, so a path of one
        // leg would enter it.
        const Vector3 from{-9, 0, 0.5f}, to{9, 0, -0.5f};
        NavMeshAgent* agent = Agent(from);
        ASSERT_TRUE(agent->SetDestination(to));
        EXPECT_GT(agent->pathCorners().size(), 1u);
        // The straight line is about 18.03 long; a real detour has to beat it by more than half a
        // unit.
        EXPECT_GT(agent->remainingDistance(), Vector3::Distance(from, to) + 0.5f);
        for (const Vector3& c : agent->pathCorners()) EXPECT_FALSE(inside(c));
        int frames = 0;
        while (agent->hasPath() && frames < 2000) {
            Frame();
            ++frames;
            // Checked on each frame as well as at the corners, since a leg between two corners
            // outside the box could still cut through it.
            ASSERT_FALSE(inside(At(agent))) << "frame " << frames << " at " << At(agent).x << ", " << At(agent).z;
            EXPECT_NEAR(At(agent).y, 0.0f, 1e-5f);
        }
        ExpectNear(At(agent), to, 1e-4f);
    }
}

TEST_F(Agents, UnreachableTargetEndsAtTheNearestReachablePoint) {
    FlatGround();
    ASSERT_TRUE(world->AddObstacleBox({0, 1, 0}, {6, 2, 6}));
    BuildMesh();
    NavMeshAgent* agent = Agent({-9, 0, 0});
    ASSERT_TRUE(agent->SetDestination({0, 0, 0}));  // inside the block
    const Vector3 end = agent->destination();
    // On the boundary of the 6 x 6 block or beyond it, at least one of |x| and |z| reaches the
    // half size of 3.
    EXPECT_GE(std::max(std::fabs(end.x), std::fabs(end.z)), 3.0f) << end.x << ", " << end.z;
    // The block's corners are about 4.24 from its centre, so 5 keeps the end close to the block.
    EXPECT_LT(Vector3::Distance(end, {0, 0, 0}), 5.0f);
    for (int i = 0; i < 500 && agent->hasPath(); ++i) Frame();
    ExpectNear(At(agent), end, 1e-4f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    EXPECT_FALSE(agent->SetDestination({500, 0, 500}));  // far off the mesh
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(Agents, WarpMovesAndClearsThePath) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    // One step is taken first, so the warp interrupts a walk in progress.
    Frame();
    ASSERT_TRUE(agent->Warp({3, 0, 7}));
    EXPECT_EQ(At(agent), Vector3(3, 0, 7));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->steeringTarget(), Vector3(3, 0, 7));
    // Shows that nothing of the old path pulls the agent away after the warp.
    Frame();
    EXPECT_EQ(At(agent), Vector3(3, 0, 7));

    ASSERT_TRUE(agent->Warp({2, 1.5f, 2}));  // above the ground: put on it
    EXPECT_EQ(At(agent), Vector3(2, 0, 2));
    EXPECT_FALSE(agent->Warp({300, 0, 300}));  // far off the mesh: refused, stays
    EXPECT_EQ(At(agent), Vector3(2, 0, 2));
}

TEST_F(Agents, DisabledAgentIgnoresCommandsAndNeverMoves) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({-5, 0, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    Frame();
    const Vector3 stopped = At(agent);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());  // disabling drops the path
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));
    EXPECT_FALSE(agent->Warp({1, 0, 1}));
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(At(agent), stopped);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->SetEnabled(true);
    // Enabling the agent again does not bring back the path that was dropped.
    EXPECT_FALSE(agent->hasPath());

    // The same on an inactive object.
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    agent->gameObject()->SetActive(false);
    EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
    Frame();
    EXPECT_EQ(At(agent), stopped);
}

TEST_F(Agents, StoppedOrStillAgentKeepsItsPath) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({0, 0, 0}, 1.0f);
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    agent->isStopped = true;
    Frame(1.0f);
    EXPECT_EQ(At(agent), Vector3(0, 0, 0));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 4.0f, 1e-5f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->isStopped = false;
    // A speed of 0 holds the agent like isStopped does: the path is kept, and restoring the speed
    // is enough to walk on without a new SetDestination.
    agent->speed = 0;
    Frame(1.0f);
    EXPECT_EQ(At(agent), Vector3(0, 0, 0));
    agent->speed = 1;
    Frame(1.0f);
    ExpectNear(At(agent), {1, 0, 0}, 1e-5f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    Frame(1.0f);
    ExpectNear(At(agent), {1, 0, 0}, 1e-5f);
}

TEST_F(Agents, WithoutANavmeshPlansNothingAndWarpsExactly) {
    // The level is shared by the whole process, so it is put back at the end. The checks between
    // are non-fatal and cannot skip that.
    Log::SetLevel(Log::Level::Off);
    NavMeshAgent* agent = Agent({0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({1, 0, 0}));
    // With no mesh to snap to, the given height of 2 is kept; on a mesh a warp puts the agent on
    // the ground.
    EXPECT_TRUE(agent->Warp({4, 2, 1}));
    EXPECT_EQ(At(agent), Vector3(4, 2, 1));
    Log::SetLevel(Log::Level::Info);
}

TEST_F(Agents, FollowsSlopedGroundExactlyAtTheEnds) {
    // A ramp rising 2 over 20 along x.
    ASSERT_TRUE(world->AddGround({{-10, 0, -10}, {10, 2, -10}, {10, 2, 10}, {-10, 0, 10}}, {0, 1, 2, 0, 2, 3}));
    BuildMesh();
    NavMeshAgent* agent = Agent({-5, 0.5f, 0});
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_EQ(agent->destination(), Vector3(5, 1.5f, 0));  // on the ramp under the target
    for (int i = 0; i < 500 && agent->hasPath(); ++i) Frame();
    ExpectNear(At(agent), {5, 1.5f, 0}, 1e-5f);
    EXPECT_EQ(world->SamplePosition({-2, 3, 3}), Vector3(-2, 0.8f, 3));
}

TEST_F(Agents, SameStepsGiveTheSameMotion) {
    // Builds a whole world from nothing and appends each agent's position after each frame, so the
    // two lists match only if the motion agrees at every step.
    auto run = [](std::vector<Vector3>& out) {
        // Both runs must start from the same clock.
        Time::Reset();
        Scene s;
        auto& w = s.GetOrAddSystem<NavMeshWorld>();
        w.AddGroundRect({0, 0, 0}, 40, 40);
        w.AddObstacleBox({0, 1, 0}, {4, 2, 4}, Quaternion::Euler(0, 30, 0));
        w.AddObstacleBox({5, 1, 5}, {2, 2, 6});
        // Comes before the agents get their destinations, since these are planned on the built
        // mesh.
        s.NotifyLoaded();  // builds
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 4; ++i) {
            GameObject* o = s.CreateObject("a");
            // Agent 0 starts at (-9, -9) and agent 3 at (-6, -3) in x and z, so the four take
            // different ways past the boxes.
            o->transform()->SetPosition({-9.0f + i, 0, -9.0f + 2 * i});
            agents.push_back(o->AddComponent<NavMeshAgent>());
            agents.back()->SetDestination({9.0f - i, 0, 9.0f - i});
        }
        for (int f = 0; f < 300; ++f) {
            s.RunFrame(kFrame);
            for (auto* a : agents) out.push_back(a->transform()->position());
        }
    };
    std::vector<Vector3> first, second;
    run(first);
    run(second);
    // 4 agents over 300 frames give 1200 positions a run, compared in order with no tolerance
    // given.
    EXPECT_EQ(first, second);
}

TEST_F(Agents, BadGeometryAndSettingsAreRefused) {
    Log::SetLevel(Log::Level::Off);
    EXPECT_FALSE(world->Build());  // nothing declared
    EXPECT_FALSE(world->built());
    // Index 2 has no vertex, as just two are given.
    EXPECT_FALSE(world->AddGround({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}));
    // Two indices do not make a triangle.
    EXPECT_FALSE(world->AddGround({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1}));
    EXPECT_FALSE(world->AddGround({{0, 0, 0}, {1, NAN, 0}, {0, 0, 1}}, {0, 1, 2}));
    EXPECT_FALSE(world->AddObstacleBox({INFINITY, 0, 0}, {1, 1, 1}));
    // A refused piece leaves nothing behind, not even the valid part of its vertices.
    EXPECT_TRUE(world->geometry().empty());
    FlatGround();
    // The ground is valid from here on, so these two failures come from the cell size alone: zero
    // cannot divide the area, and 0.001 over 40 x 40 means 40000 cells along each side.
    world->settings.cellSize = 0;
    EXPECT_FALSE(world->Build());
    world->settings.cellSize = 0.001f;  // far too many voxels
    EXPECT_FALSE(world->Build());
    // Back to the default settings, so the last failure is down to the box.
    world->settings = {};
    ASSERT_TRUE(world->AddObstacleBox({0, 2, 0}, {60, 4, 60}));  // covers all the ground
    EXPECT_FALSE(world->Build());
    Log::SetLevel(Log::Level::Info);
}

}  // namespace

TEST_F(Agents, AnAgentMovedToAnotherSceneWalksOnThereAndPlansOnItsMesh) {
    FlatGround();
    BuildMesh();
    NavMeshAgent* agent = Agent({0, 0, 0}, 5.0f);
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    Frame(0.2f);
    // 0.2 s at speed 5 is 1 unit along x.
    ExpectNear(At(agent), {1, 0, 0}, 1e-3f);

    auto next = std::make_unique<Scene>();
    scene->MoveRootsTo({agent->gameObject()}, *next);
    // Assigning destroys the old scene, so Frame now runs the new one. The fixture's world pointer
    // still refers to the old scene's system, which is why the test works with there from here on.
    scene = std::move(next);
    Frame(0.2f);  // the new scene advances it, with the path it had
    ExpectNear(At(agent), {2, 0, 0}, 1e-3f);

    // The test never added this system to the new scene; it is there once the agent has moved in
    // and a frame has run.
    NavMeshWorld& there = *scene->GetSystem<NavMeshWorld>();
    // The path brought along could be walked without a mesh, but planning a new one needs the mesh
    // of the scene the agent is in.
    EXPECT_FALSE(agent->SetDestination({0, 0, 5}));  // no mesh there yet
    ASSERT_TRUE(there.AddGroundRect({0, 0, 0}, 40, 40));
    ASSERT_TRUE(there.Build());
    EXPECT_TRUE(agent->SetDestination({2, 0, 5}));
    Frame(0.2f);
    // From (2, 0, 0) the target lies straight along +z, so 0.2 s at speed 5 takes z from 0 to 1.
    ExpectNear(At(agent), {2, 0, 1}, 1e-2f);
}
