/*
 * Eases the scene camera toward its goal once a frame and skips the frame when camera, player or
 * offset is missing. The hit shake is just a timer that swaps offset and pace until it runs out.
 */
#include "world/player/LocalPlayerCamera.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace {

// Fractions of the way per frame, not per second: the pace follows the frame rate.
constexpr float kFollowStep = 0.2f;
constexpr float kShakeStep = 0.1f;

}  // namespace

void LocalPlayerCamera::Awake() { instance = this; }

void LocalPlayerCamera::LateUpdate() {
    engine::Camera* moved = camera.get();
    const engine::GameObject* followed = player.get();
    if (!moved || !followed) return;
    engine::Ref<engine::GameObject> visor = playerVisor;
    float step = kFollowStep;
    if (attackDrizz > 0) {
        attackDrizz -= engine::Time::deltaTime();
        visor = playerVisorAttack;
        step = kShakeStep;
    }
    const engine::GameObject* offset = visor.get();
    if (!offset) return;
    const engine::Vector3 goal = followed->transform()->position() + offset->transform()->localPosition();
    engine::Transform* at = moved->transform();
    const engine::Vector3 position = at->position();
    // With the goal 10 units away, the normal step covers 2 units, then 1.6, then 1.28, so the
    // camera slows as it nears.
    at->SetPosition(position + (goal - position) * step);
}
