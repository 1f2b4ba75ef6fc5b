/*
 * Checks how the camera closes in on a goal made of the player's position and an offset object, by
 * a share per frame and not by elapsed time. One fixture builds a bare scene with round positions,
 * so each step can be worked out by hand; the other enters the world through PlayerTest and checks
 * the end point. Frames within a test continue from where the earlier ones left the camera.
 */
#include <gtest/gtest.h>

#include "PlayerPhases.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "world/player/LocalPlayerCamera.h"

using engine::Vector3;

namespace {

// A camera following a player at (10, 0, 20) from (0, 10, -10), or from (0, 4, -4) in a hit shake.
class FollowCamera : public ::testing::Test {
protected:
    FollowCamera() {
        // The clock is shared by the whole process, so it is reset here and again in the
        // destructor to keep one test's time out of the next.
        engine::Time::Reset();
        player = scene.CreateObject("player");
        player->transform()->SetPosition({10, 0, 20});
        engine::GameObject* visor = scene.CreateObject("playerVisor", player->transform());
        visor->transform()->SetLocalPosition({0, 10, -10});
        engine::GameObject* closer = scene.CreateObject("playerVisorAttack", player->transform());
        closer->transform()->SetLocalPosition({0, 4, -4});
        engine::GameObject* rig = scene.CreateObject("camera");
        rig->transform()->SetRotation(engine::Quaternion::Euler(40, 0, 0));
        follow = rig->AddComponent<LocalPlayerCamera>();
        follow->camera = rig->AddComponent<engine::Camera>();
        follow->player = player;
        follow->playerVisor = visor;
        follow->playerVisorAttack = closer;
    }
    ~FollowCamera() override { engine::Time::Reset(); }

    Vector3 At() const { return follow->transform()->position(); }

    engine::Scene scene;
    engine::GameObject* player = nullptr;
    LocalPlayerCamera* follow = nullptr;
};

}  // namespace

TEST_F(FollowCamera, EachFrameTheCameraTakesAFifthOfTheWayToThePlayerPlusItsOffset) {
    // The component is already the instance here, before any frame has run.
    EXPECT_EQ(LocalPlayerCamera::instance.get(), follow);
    scene.RunFrame(0.1f);
    ExpectAt(At(), {2, 2, 2});  // (10, 10, 10) is the goal
    // From 2 the step is (10 - 2) / 5 = 1.6, which gives 3.6 although this frame is five times as
    // long as the first.
    scene.RunFrame(0.5f);
    ExpectAt(At(), {3.6f, 3.6f, 3.6f}, "a fifth per frame, whatever the frame's length");
    // Each frame leaves 0.8 of the gap, so after 200 of them nothing measurable remains.
    for (int i = 0; i < 200; ++i) scene.RunFrame(0.1f);
    ExpectAt(At(), {10, 10, 10});
    const engine::Vector3 turned = follow->transform()->eulerAngles();
    EXPECT_NEAR(turned.x, 40, 1e-3) << "it never turns";
    EXPECT_NEAR(turned.y, 0, 1e-3);
}

TEST_F(FollowCamera, AHitShakeTakesATenthOfTheWayToTheCloserOffsetUntilItRunsOut) {
    for (int i = 0; i < 200; ++i) scene.RunFrame(0.1f);
    follow->attackDrizz = 0.3f;
    scene.RunFrame(0.15f);
    ExpectAt(At(), {10, 9.4f, 10.6f});  // a tenth of the way from (10, 10, 10) to (10, 4, 16)
    EXPECT_FLOAT_EQ(follow->attackDrizz, 0.15f);
    // The shake still has 0.15 s when this frame starts, so a tenth applies again: y goes from 9.4
    // by (4 - 9.4) / 10 to 8.86.
    scene.RunFrame(0.15f);
    ExpectAt(At(), {10, 8.86f, 11.14f});
    EXPECT_EQ(follow->attackDrizz, 0);
    scene.RunFrame(0.15f);
    // Out of the shake: a fifth of the way back to the normal offset.
    ExpectAt(At(), {10, 9.088f, 10.912f});
}

TEST_F(FollowCamera, WithoutAPlayerOrACameraNothingMoves) {
    // With both references set the first frame would reach (2, 2, 2), so staying at the origin
    // shows that nothing moved. The player is put back before the camera is cleared, so each
    // missing reference is tested alone.
    follow->player = nullptr;
    scene.RunFrame(0.1f);
    ExpectAt(At(), {0, 0, 0});
    follow->player = player;
    follow->camera = nullptr;
    scene.RunFrame(0.1f);
    ExpectAt(At(), {0, 0, 0});
}

class PlayerCamera : public PlayerTest {};

TEST_F(PlayerCamera, InTheWorldTheGameCameraFollowsThePlayersModel) {
    canvas().cameraGame->SetActive(true);  // as world entry shows it
    ASSERT_NE(LocalPlayerCamera::instance.get(), nullptr) << "the game camera is shown in the world";
    EXPECT_EQ(LocalPlayerCamera::instance->player.get(), player().skin.get());
    // Model and ghost are put on the same spot, so the goal stays at (5, 0, 5) plus the offset for
    // all 200 frames.
    model().SetLocalPosition({5, 0, 5});
    ghost().SetLocalPosition({5, 0, 5});
    for (int i = 0; i < 200; ++i) Frame(0.1f);
    // The local offset is added as if it were a world one, which holds while nothing above the
    // visor is turned or scaled.
    const Vector3 offset = LocalPlayerCamera::instance->playerVisor->transform()->localPosition();
    ExpectAt(canvas().cameraGame->transform()->position(), Vector3{5, 0, 5} + offset);
}
