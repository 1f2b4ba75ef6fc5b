/*
 * Fills the server list from a client-data message and shows how fast the listed servers answer.
 * EventClientData adds a button for an ip not listed yet, fills its ServerData record and starts a
 * ping routine for it. That routine waits over later frames and writes its result back into the
 * button's record and label. The same message also sets isVersion, whether or not there is a list
 * to fill.
 */
#include <memory>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/net/NetworkPing.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/time/WaitForNextFrame.h"
#include "engine/ui/RectTransform.h"
#include "net/MessageRead.h"
#include "net/NetworkCommunication.h"
#include "net/ProtocolTexts.h"
#include "net/ServerData.h"
#include "net/SessionState.h"
#include "state/NumberText.h"

namespace {

using P = ProtocolTexts;

// A button under `parent` that already holds a server with this ip.
bool Listed(engine::Transform& parent, const std::string& ip) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* child = parent.GetChild(i);
        if (!child) continue;
        const ServerData* button = child->gameObject()->GetComponent<ServerData>();
        if (button && button->server && button->server->ip == ip) return true;
    }
    return false;
}

// The buttons stack down from the top of the list.
void PlaceInList(engine::GameObject& button, int row) {
    auto* rect = button.GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Anchor and pivot sit at the top centre, so the offset counts down from the parent's upper
    // edge: row 2 gives y = -112.
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -ServerData::kRowHeight * static_cast<float>(row)};
}

}  // namespace

void NetworkCommunication::EventClientData(const Json& message) {
    const std::string version = MessageRead::Text(message, P::kKeyCurrentVersion);
    const std::size_t clusters = MessageRead::Count(message, P::kKeyClusters);
    engine::Log::Debug("client data: {} servers, version {}", clusters, version);

    SessionState* manager = SessionState::instance.get();
    engine::Transform* parent = manager ? manager->ButtonServerDataParent() : nullptr;
    if (MessageRead::Has(message, P::kKeyClusters)) {
        if (!parent || !manager->ButtonServerDataPrefab()) {
            engine::Log::Debug("no server list to fill");
        } else {
            for (std::size_t i = 0; i < clusters; ++i) {
                const Json& entry = MessageRead::At(message, P::kKeyClusters, i);
                const std::string ip = MessageRead::Text(entry, P::kKeyIp);
                // Looks at the live children, buttons added earlier in this loop included, so an
                // ip repeated in one message gets one button. A known ip keeps its old port and
                // status.
                if (Listed(*parent, ip)) continue;
                engine::GameObject* button = engine::Instantiate(manager->ButtonServerDataPrefab(), parent);
                ServerData* server = button ? button->GetComponent<ServerData>() : nullptr;
                if (!server) {
                    engine::Log::Debug("the server button template has no ServerData");
                    continue;
                }
                // The new button is already a child here, so its row is childCount - 1: the fourth
                // child gets row 3.
                PlaceInList(*button, parent->childCount() - 1);
                server->server = std::make_shared<Server>();
                server->server->ip = ip;
                server->server->port = MessageRead::Text(entry, P::kKeyPort);
                server->server->status = MessageRead::Text(entry, P::kKeyStatus);
                // Must follow the filling of the record, because CourutinePing reads the port from
                // it.
                CourutinePing(ip, button);
            }
        }
    }

    // An exact text comparison: a newer client counts as a mismatch just as an older one does.
    isVersion = version == engine::Application::Version();
    if (isVersion)
        engine::Log::Debug("Game Version - Ok");
    else
        engine::Log::Debug("Game Version - Need Update");
}

void NetworkCommunication::CourutinePing(std::string ip, engine::GameObject* button) {
    int port = 0;
    // A port that does not parse as a number becomes 0.
    if (const ServerData* server = button ? button->GetComponent<ServerData>() : nullptr)
        port = NumberText::ParseInt(server->server->port).value_or(0);
    StartRoutine(Ping(std::move(ip), port, engine::Ref<engine::GameObject>(button)));
}

// Takes its arguments by value because it outlives the call that starts it; references could
// dangle across the waits.
engine::Routine NetworkCommunication::Ping(std::string ip, int port, engine::Ref<engine::GameObject> button) {
    const auto ping = std::make_unique<engine::NetworkPing>(ip, port);
    while (!ping->IsDone()) co_await engine::WaitForNextFrame();

    // Resolved only after the wait, since the button may be gone by then.
    engine::GameObject* target = button.get();
    ServerData* server = target ? target->GetComponent<ServerData>() : nullptr;
    if (!server) co_return;
    const int milliseconds = ping->Time();
    // A negative time means no answer; the record and label keep their earlier text.
    if (milliseconds < 0) {
        engine::Log::Debug("server {} did not answer the ping", ip);
        co_return;
    }
    std::string text(P::kPingPrefix);
    NumberText::AppendInt(text, milliseconds);
    // A time of 42 gives "server ping: 42".
    server->server->ping = text;
    server->server->city = text;
    if (engine::Text* label = server->ping_text.get()) label->text = text;
}
