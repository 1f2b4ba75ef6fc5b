/*
 * Each frame moves the bolt toward its parent's position; on arrival it reports the parent's
 * object to BattleManager as a blow, plays a sound and swaps the trail for blood. The lifetime
 * runs down in flight and after landing alike.
 */
#include "world/combat/Arrow.h"

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "world/combat/BattleManager.h"
#include "world/combat/ClipPick.h"

namespace {

constexpr float kLifeTime = 7;
constexpr float kStepFraction = 0.3f;
constexpr float kArrivalDistance = 0.05f;

}  // namespace

void Arrow::OnEnable() { lifeTime = kLifeTime; }

void Arrow::Update() {
    if (!lockArrow) {
        engine::Transform* target = transform()->parent();
        engine::GameObject* creature = target ? target->gameObject() : nullptr;
        if (!creature) {
            // Shot at nothing (or its target went meanwhile): nothing to fly to.
            engine::Destroy(gameObject());
            return;
        }
        const engine::Vector3 goal = target->position();
        const engine::Vector3 at = transform()->position();
        // With both points equal there is no direction to look in.
        if (goal != at) transform()->LookAt(goal);
        // The step is a share of the gap left: from 10 units off a still target the gaps run 7,
        // 4.9, 3.43, and fall below 0.05 on the fifteenth frame.
        transform()->SetPosition(at + (goal - at) * kStepFraction);
        if (engine::Vector3::Distance(transform()->position(), goal) < kArrivalDistance) {
            // From here on the flight branch is skipped, so one bolt reports one blow.
            lockArrow = true;
            if (BattleManager* battle = BattleManager::instance.get()) battle->AddObjectToDamageLine(creature);
            if (ManagerSound* sound = ManagerSound::instance.get())
                if (const auto* clip = PickClip(sound->boltHitAudioList, 0)) sound->PlayEffect(*clip, SoundChannel::kDeaths);
            if (engine::GameObject* line = boltLine.get()) line->SetActive(false);
            if (engine::GameObject* blood = boltBlood.get()) blood->SetActive(true);
        }
    }
    lifeTime -= engine::Time::deltaTime();
    if (lifeTime < 0) engine::Destroy(gameObject());
}
