/*
 * Runs the local player's frame and passes the resulting state on. While a living character is in
 * the world, Update handles the keys, then the stick and its goal, then facing, combat clocks and
 * the ghost's step, and last a timer that sends the report and shifts the minimap. One report
 * serves both the server and the local save. RefreshSkins stands apart from that chain and
 * re-applies the body texture.
 */
#include "world/player/LocalPlayerMovement.h"

#include <array>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/input/Keys.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "state/GameStateTexts.h"
#include "state/LocalSave.h"
#include "state/StateReport.h"
#include "world/appearance/LookTextures.h"
#include "world/player/PlayerSession.h"
#include "world/player/PlayerTexts.h"
#include "world/player/StateReportLink.h"

namespace {

// Set again after each report, not added to, so a long frame delays the next report.
constexpr float kReportInterval = 0.2f;
constexpr float kDeveloperRestore = 100;
// The map image moves under the fixed marker at this many pixels per unit.
constexpr float kMinimapMapScale = -6;

// The desktop player's combat keys, in the order they are tested.
struct CombatKey {
    std::string_view name;
    void (LocalPlayerMovement::*action)();
};
constexpr std::array<CombatKey, 4> kCombatKeys{{
    {PlayerTexts::kKeyEvade, &LocalPlayerMovement::Evade},
    {PlayerTexts::kKeyBlock, &LocalPlayerMovement::Block},
    {PlayerTexts::kKeyFast, &LocalPlayerMovement::Attack},
    {PlayerTexts::kKeySlow, &LocalPlayerMovement::AttackSlow},
}};

}  // namespace

void LocalPlayerMovement::Awake() { instance = this; }

void LocalPlayerMovement::Update() {
    const PlayerSession* data = PlayerSession::instance.get();
    // Death stops the reports and the attack cool-down too, not just the movement.
    if (!data || !data->IsGame() || lockDeath) return;
    // Keys come before the stick, so a lock set by an action already applies to this frame's
    // movement.
    DeveloperKeys();
    TickUpdate();
    TickUpdate2();
    const float dt = engine::Time::deltaTime();
    dataSendRate -= dt;
    if (dataSendRate < 0) {
        SendUserData();
        dataSendRate = kReportInterval;
        // Shares the report's timer, so the minimap moves about five times a second and not every
        // frame.
        MoveMinimap();
    }
    if (attackCooldown > 0) attackCooldown -= dt;
}

void LocalPlayerMovement::DeveloperKeys() {
    using engine::Keys;
    // Each key tests the stance again: an action started by an earlier key may rule out the next.
    for (const CombatKey& key : kCombatKeys)
        if (Keys::GetKeyDown(key.name) && !lockRoll && atarget && !lockAttack) (this->*key.action)();
    if (developerKeys && character && Keys::GetKeyDown(PlayerTexts::kKeyRestore)) {
        character->SetHp(kDeveloperRestore);
        character->SetEnergy(kDeveloperRestore);
    }
}

// The marker follows the model's local position and the map image its world position. The negative
// map scale shifts the image against the walk: world x 10 puts it at -60.
void LocalPlayerMovement::MoveMinimap() {
    const engine::GameObject* model = skin.get();
    if (!model) return;
    const engine::Vector3 local = model->transform()->localPosition();
    const engine::Vector3 world = model->transform()->position();
    if (engine::RectTransform* marker = minimapPlayer.get())
        marker->anchoredPosition = {local.x * minimapScaleX, local.z * minimapScaleY};
    if (engine::RectTransform* map = minimap.get())
        map->anchoredPosition = {world.x * kMinimapMapScale, world.z * kMinimapMapScale};
}

void LocalPlayerMovement::SendUserData() {
    PlayerSession* data = PlayerSession::instance.get();
    // Leaving here skips the local save as well as the report.
    if (!data || !data->Account() || !data->SelectedCharacter() || !character) {
        engine::Log::Debug("state report skipped: no character in the world");
        return;
    }
    // Borrows plain pointers from the session and this component, for use within this call.
    StateReportSource source;
    source.account = data->Account().get();
    source.played = character.get();
    source.selected = data->SelectedCharacter().get();
    source.status = status;
    source.ghostSync = ghostSync;
    if (engine::GameObject* proxy = ghost.get()) source.proxyWorldPosition = proxy->transform()->position();
    source.utcNow = engine::Clock::UtcNow();

    const nlohmann::ordered_json report = BuildStateReport(source);
    if (data->ServerConnected() && !data->FlagGuestEntrace()) {
        if (StateReportLink* connection = StateReportLink::instance.get())
            connection->Emit(GameStateTexts::kEventSetUserData, report);
        else
            engine::Log::Debug("state report not sent: no connection component");
    }
    // Outside the connection test, so guests and offline players are saved too. It takes the
    // report's own time stamp, which keeps both in step.
    WriteLocalSave(report, *data->SelectedCharacter(), source.utcNow);
}

void LocalPlayerMovement::RefreshSkins() {
    const LookTextures* data = LookTextures::instance.get();
    ::FleshDrop* look = flesh.get();
    if (!data || !look) return;
    if (character && character->skin) {
        // Only a name found in the known list is taken over; otherwise `textureBody` keeps its
        // value and is still refreshed below.
        for (const AssetName& texture : data->Skins()) {
            if (texture == *character->skin) {
                look->textureBody = texture;
                break;
            }
        }
    }
    look->RefreshTexture();
}
