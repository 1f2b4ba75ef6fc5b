#include "world/player/LocalPlayerMovement.h"

#include "engine/core/Transform.h"
#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "net/NetworkCommunication.h"
#include "state/GameStateTexts.h"
#include "state/LocalSave.h"
#include "gamestate/ManagerData.h"
#include "state/StateReport.h"

void LocalPlayerMovement::Awake() { instance = this; }

void LocalPlayerMovement::SendUserData() {
    ManagerData* data = ManagerData::instance.get();
    if (!data || !data->account || !data->selectedCharacter || !character) {
        engine::Log::Debug("state report skipped: no character in the world");
        return;
    }
    StateReportSource source;
    source.account = data->account.get();
    source.played = character.get();
    source.selected = data->selectedCharacter.get();
    source.status = status;
    source.ghostSync = ghostSync;
    if (engine::GameObject* proxy = ghost.get()) source.proxyWorldPosition = proxy->transform()->position();
    source.utcNow = engine::Clock::UtcNow();

    const nlohmann::ordered_json report = BuildStateReport(source);
    if (data->server_connected && !data->flagGuestEntrace) {
        if (NetworkCommunication* connection = NetworkCommunication::instance.get())
            connection->Emit(GameStateTexts::kEventSetUserData, report);
        else
            engine::Log::Debug("state report not sent: no connection component");
    }
    WriteLocalSave(report, *data->selectedCharacter, source.utcNow);
}

void LocalPlayerMovement::RefreshSkins() {
    ManagerData* data = ManagerData::instance.get();
    FleshDrop* look = flesh.get();
    if (!data || !look) return;
    if (character && character->skin) {
        for (const AssetName& texture : data->skins) {
            if (texture == *character->skin) {
                look->textureBody = texture;
                break;
            }
        }
    }
    look->RefreshTexture();
}
