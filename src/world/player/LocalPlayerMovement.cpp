#include "world/player/LocalPlayerMovement.h"

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/time/Time.h"
#include "state/GameStateTexts.h"
#include "state/LocalSave.h"
#include "state/StateReport.h"
#include "world/appearance/LookTextures.h"
#include "world/player/PlayerSession.h"
#include "world/player/StateReportLink.h"

namespace {

constexpr float kReportInterval = 0.2f;

}  // namespace

void LocalPlayerMovement::Awake() { instance = this; }

void LocalPlayerMovement::Update() {
    const PlayerSession* data = PlayerSession::instance.get();
    if (!data || !data->IsGame() || lockDeath) return;
    CombatFrame();
    dataSendRate -= engine::Time::deltaTime();
    if (dataSendRate < 0) {
        SendUserData();
        dataSendRate = kReportInterval;
    }
}

void LocalPlayerMovement::LateUpdate() {
    if (!lockDeath) CombatAfterFrame();
}

void LocalPlayerMovement::SendUserData() {
    PlayerSession* data = PlayerSession::instance.get();
    if (!data || !data->Account() || !data->SelectedCharacter() || !character) {
        engine::Log::Debug("state report skipped: no character in the world");
        return;
    }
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
    WriteLocalSave(report, *data->SelectedCharacter(), source.utcNow);
}

void LocalPlayerMovement::RefreshSkins() {
    const LookTextures* data = LookTextures::instance.get();
    ::FleshDrop* look = flesh.get();
    if (!data || !look) return;
    if (character && character->skin) {
        for (const AssetName& texture : data->Skins()) {
            if (texture == *character->skin) {
                look->textureBody = texture;
                break;
            }
        }
    }
    look->RefreshTexture();
}
