/*
 * Turns a foot's contact with the ground into sound, dust and a location update. OnTriggerEnter
 * goes through its conditions in order, and a failed one ends the step: game running, ground tag,
 * area, player model, then a volume from FootstepVolume. Sound and dust are made for any foot that
 * gets this far; only the location depends on OnLocalPlayer.
 */
#include "world/environment/SoundElement.h"

#include <array>
#include <utility>

#include "engine/core/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"
#include "world/WorldTexts.h"
#include "world/player/LocalPlayerData.h"
#include "world/player/LocalPlayerMovement.h"
#include "world/player/PlayerSession.h"

namespace {

// Upper distance bounds (exclusive) and the volume below each.
constexpr std::array<std::pair<float, float>, 7> kVolumeByDistance{{
    {2.0f, 1.0f},
    {3.0f, 0.8f},
    {4.0f, 0.6f},
    {5.0f, 0.4f},
    {6.0f, 0.3f},
    {8.0f, 0.2f},
    {11.0f, 0.1f},
}};

}  // namespace

std::optional<float> SoundElement::FootstepVolume(float distance) {
    // The first matching bound wins, so the rows have to stay in ascending order: 2.0 is not below
    // 2.0 and gets 0.8, and 11.0 matches none.
    for (const auto& [below, volume] : kVolumeByDistance)
        if (distance < below) return volume;
    return std::nullopt;
}

void SoundElement::Awake() {
    const ManagerSettings* settings = ManagerSettings::instance.get();
    if (!settings || settings->globalSound) return;
    SetEnabled(false);
    if (gameObject()->CompareTag(WorldTexts::kTagFoot))
        if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

bool SoundElement::OnLocalPlayer() const {
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player || !player->skin) return false;
    const engine::Transform* model = player->skin->transform();
    return transform()->IsChildOf(*model);
}

void SoundElement::OnTriggerEnter(engine::Collider& other) {
    PlayerSession* session = PlayerSession::instance.get();
    if (!session || !session->IsGame()) return;
    if (!other.CompareTag(WorldTexts::kTagGround)) return;
    const LocalPlayerData* live = LocalPlayerData::instance.get();
    if (!live || (live->area != Area::Home && live->area != Area::Ground)) return;
    const LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player || !player->skin) return;

    const engine::Vector3 foot = transform()->position();
    const std::optional<float> volume =
        FootstepVolume(engine::Vector3::Distance(foot, player->skin->transform()->position()));
    // A foot too far away to be heard raises no dust either.
    if (!volume) return;

    if (ManagerSound* sound = ManagerSound::instance.get()) {
        const auto& steps = sound->lightArmorFootStepAudioList;
        if (!steps.empty()) {
            // The int Range has to leave out its upper bound for the pick to be a valid index, and
            // an empty list would have no index to pick.
            const int pick = engine::Random::Range(0, static_cast<int>(steps.size()));
            sound->PlayEffect(steps[static_cast<size_t>(pick)], SoundChannel::kFootsteps, *volume);
        }
    }
    if (live->area == Area::Ground && stepDust) engine::Instantiate(stepDust, foot, engine::Quaternion::identity());

    // A remote player's or an NPC's step says nothing about where the local character is.
    if (!OnLocalPlayer()) return;
    // The tile is the object two levels above the touched collider; if either level is absent, the
    // location stays as it was.
    const engine::Transform* holder = other.transform()->parent();
    const engine::Transform* tile = holder ? holder->parent() : nullptr;
    if (tile && session->SelectedCharacter()) session->SelectedCharacter()->location = tile->gameObject()->name;
}
