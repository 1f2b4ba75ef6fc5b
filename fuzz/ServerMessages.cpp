// Server messages of any shape for every event the session registers, handed to the handlers on a
// game scene the way the client hands them: each input line is a Socket.IO packet as it follows
// Engine.IO's "4" (2["authorization",{...}]), parsed as the session parses it and delivered to
// the handler of its event, with frames run after each. The game state must stay whole.

#include "FuzzTarget.h"

#include "DefaultContent.h"
#include "LinkRecorder.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshWorld.h"
#include "engine/net/SocketIOPacket.h"
#include "engine/services/Clock.h"
#include "engine/services/DateTime.h"
#include "engine/services/FixedClock.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Time.h"
#include "net/NetworkCommunication.h"
#include "net/SyncCharacter.h"
#include "scene/GameScene.h"
#include "state/Account.h"
#include "state/GameStateTexts.h"
#include "gamestate/ManagerData.h"
#include "world/player/LocalPlayerMovement.h"

#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesAfterMessage = 3;
constexpr std::size_t kMaxMessages = 64;

// Nothing of one input may reach the next: the process-wide stores start empty.
void ClearStores() {
    engine::Prefs::DeleteAll();
    for (std::string_view name : {GameStateTexts::kCredentialPassword, GameStateTexts::kCredentialLocalPassword,
                                  GameStateTexts::kCredentialLocalToken})
        engine::Credentials::Delete(std::string(name));
}

struct Session {
    std::unique_ptr<engine::Scene> scene;
    std::shared_ptr<LinkRecorder> link = std::make_shared<LinkRecorder>();

    Session() {
        engine::Clock::Set(std::make_unique<engine::FixedClock>(*engine::DateTime::FromParts(2026, 3, 14, 15, 9, 26)));
        engine::Time::Reset();
        ClearStores();
        scene = std::make_unique<engine::Scene>();
        GameScene::Build(*scene, DefaultContent());
        NetworkCommunication::instance->socket = link;
        scene->RunFrame(kFrame);

        // In the world as a played character, with ground for the avatars of other players.
        auto& world = scene->GetOrAddSystem<engine::NavMeshWorld>();
        world.AddGroundRect({0, 0, 0}, 40, 40);
        if (!world.Build()) fuzz::Fail("no ground for the avatars");
        auto character = std::make_shared<CustomComponents::Character>("Me", "skin_01");
        ManagerData::instance->selectedCharacter = character;
        if (LocalPlayerMovement* player = LocalPlayerMovement::instance.get()) player->character = character;
        // The replies that are only followed while a request is outstanding are followed too.
        NetworkCommunication::instance->guestRegistrationPending = true;
        NetworkCommunication::instance->autoAuthorizationPending = true;
    }

    ~Session() {
        scene.reset();
        engine::Clock::Set(nullptr);
        engine::Time::Reset();
        ClearStores();
    }

    // What every handler must leave standing, whatever it was sent.
    void CheckWhole(std::string_view line) const {
        if (!NetworkCommunication::instance) fuzz::Fail("the session is gone", line);
        ManagerData* data = ManagerData::instance.get();
        if (!data) fuzz::Fail("the game state is gone", line);
        if (!data->account) fuzz::Fail("the account is gone", line);
        if (!data->currentServer) fuzz::Fail("the current server is gone", line);
        if (const auto& characters = data->account->GetAllCharacters()) {
            for (const auto& character : *characters) {
                if (!character) fuzz::Fail("an empty character slot record", line);
                if (!character->inventoryMain || !character->inventoryEquip || !character->inventoryMail)
                    fuzz::Fail("a character without its inventories", line);
            }
        }
        engine::Transform* parent = data->transformPlayerParent ? data->transformPlayerParent->transform() : nullptr;
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            const auto* avatar = parent->GetChild(i)->gameObject()->GetComponent<SyncCharacter>();
            if (avatar && !avatar->character) fuzz::Fail("an avatar without its character", line);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // Messages name servers to ping and switch to: none of them may be reached from here.
    fuzz::OwnNetwork();

    Session session;
    std::string_view rest = fuzz::Text(data, size);
    for (std::size_t n = 0; n < kMaxMessages && !rest.empty(); ++n) {
        const auto [line, next] = fuzz::FirstLine(rest);
        rest = next;
        const auto packet = engine::SocketIOPacket::Parse(line);
        if (!packet || !packet->IsEvent()) continue;
        session.link->Deliver(packet->EventName(), packet->EventData());
        for (int i = 0; i < kFramesAfterMessage; ++i) session.scene->RunFrame(kFrame);
        session.CheckWhole(line);
    }
    return 0;
}
