/*
 * Connects game handlers to a SocketIOSession: Emit encodes an event and passes it to the session,
 * and Update takes what the session's inbox has gathered and runs the matching handler for each
 * item. Handlers may call back into the client while Update runs, even to stop or replace the
 * session, so the dispatch state is guarded by generation_, dispatching_ and shared handler
 * pointers.
 */
#include "engine/net/SocketIOClient.h"

#include "engine/net/SocketIOPacket.h"
#include "engine/net/SocketIOSession.h"
#include "engine/services/Log.h"

#include <algorithm>

namespace engine {

SocketIOClient::SocketIOClient(std::string address, SocketIOOptions options)
    : address_(std::move(address)), options_(options) {}

SocketIOClient::~SocketIOClient() { Stop(); }

void SocketIOClient::On(const std::string& event, Handler handler) {
    if (!handler) {
        handlers_.erase(event);
        return;
    }
    handlers_[event] = std::make_shared<const Handler>(std::move(handler));
}

void SocketIOClient::OnStatus(StatusHandler handler) {
    statusHandler_ = handler ? std::make_shared<const StatusHandler>(std::move(handler)) : nullptr;
}

std::vector<std::string> SocketIOClient::RegisteredEvents() const {
    std::vector<std::string> names;
    names.reserve(handlers_.size());
    for (const auto& entry : handlers_) names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

void SocketIOClient::Emit(std::string_view event, const Json& data) {
    if (!session_) {
        Log::Warn("socket: emit \"{}\" dropped: the client is not initialised", event);
        return;
    }
    session_->Send(SocketIOPacket::EncodeEvent(event, data));
}

void SocketIOClient::Init() {
    Stop();
    handlers_.clear();
    statusHandler_.reset();
    session_ = std::make_unique<SocketIOSession>(address_, options_);
}

void SocketIOClient::Start() {
    if (!session_) session_ = std::make_unique<SocketIOSession>(address_, options_);
    // With auto-connect off the session still exists, so Emit passes events to it instead of
    // dropping them.
    if (autoConnect_) session_->Connect();
}

void SocketIOClient::Connect() {
    if (!session_) session_ = std::make_unique<SocketIOSession>(address_, options_);
    session_->Connect();
}

void SocketIOClient::Stop() {
    if (!session_) return;
    // Tells an Update further up the call stack that the rest of its batch belongs to a session
    // that is gone.
    ++generation_;
    session_.reset();
}

bool SocketIOClient::IsAlive() const { return session_ && session_->IsAlive(); }

void SocketIOClient::Update() {
    // A handler that calls Update would otherwise swap batch_ while the outer loop is iterating
    // over it.
    if (dispatching_ || !session_) return;
    dispatching_ = true;
    const std::uint64_t generation = generation_;
    session_->inbox().TakeAll(batch_);
    for (auto& item : batch_) {
        // Testing session_ would not be enough: a handler that calls Init leaves a new session in
        // place, yet the remaining items came from the old one.
        if (generation_ != generation) break;
        Dispatch(item);
    }
    // TakeAll leaves batch_ untouched when the inbox is empty, so items kept here would be
    // dispatched again next frame.
    batch_.clear();
    dispatching_ = false;
}

bool SocketIOClient::WaitForEvents(std::chrono::milliseconds timeout) {
    return session_ && session_->inbox().WaitFor(timeout);
}

// Lets no exception out, since one passing through Update would leave dispatching_ set and every
// later Update would return at once.
void SocketIOClient::Dispatch(SocketIOInboxItem& item) {
    try {
        if (item.isStatus) {
            if (auto handler = statusHandler_) (*handler)(item.status);
            return;
        }
        auto it = handlers_.find(item.event);
        if (it == handlers_.end()) return;
        // This copy keeps the running handler alive if it replaces or removes itself through On,
        // or clears the table through Init.
        auto handler = it->second;
        (*handler)(item.data);
    } catch (const std::exception& e) {
        Log::Error("socket: the handler of \"{}\" failed: {}", item.isStatus ? "status" : item.event, e.what());
    } catch (...) {
        Log::Error("socket: the handler of \"{}\" failed", item.isStatus ? "status" : item.event);
    }
}

}  // namespace engine
