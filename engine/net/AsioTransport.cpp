// Everything that touches sockets: the WebSocket connection and the TCP connect of the network
// ping. Asio and Beast are included here only, behind WebSocket.h and NetworkPing.h.
#include "engine/net/NetworkPing.h"
#include "engine/net/WebSocket.h"
#include "engine/services/Log.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <map>
#include <thread>
#include <vector>

namespace engine {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = beast::error_code;

// Covers the whole attempt over all resolved addresses, not each one.
constexpr auto ConnectTimeout = std::chrono::seconds(10);
// Also bounds the wait for the peer's answer to our close frame.
constexpr auto HandshakeTimeout = std::chrono::seconds(10);

// Runs an io_context until it is stopped; a handler that throws is logged, not fatal.
void RunLoop(asio::io_context& io, const char* what) {
    // Asio allows run() to be called again after a handler throws, and it goes on with the
    // remaining work. A normal return means the loop was stopped or ran out of work.
    for (;;) {
        try {
            io.run();
            return;
        } catch (const std::exception& e) {
            Log::Error("{}: unexpected failure on the network thread: {}", what, e.what());
        }
    }
}

// One client socket with its own network thread. The members have no lock and the handlers on that
// thread change them, so Open, Send, Close and the timer calls belong there too, reached through
// Post or from a handler. `current_` marks the live connection: each completion holds its own
// connection and does nothing once that is no longer the current one.
class AsioWebSocket final : public WebSocket {
public:
    AsioWebSocket(Handlers handlers, std::size_t maxFrameBytes)
        : handlers_(std::move(handlers)), maxFrameBytes_(maxFrameBytes) {
        // Started in the body, when all members exist. The work guard keeps the loop running
        // before the first Open.
        thread_ = std::thread([this] { RunLoop(io_, "socket"); });
    }

    ~AsioWebSocket() override {
        // Once the thread is joined, the members below can be touched from this one.
        Shutdown();
        current_.reset();
        timers_.clear();
        // Handlers still queued in io_ hold the last references to old connections; the
        // io_context destroys them without running them.
    }

    // A second call does nothing. It must not come from the network thread, which cannot join
    // itself.
    void Shutdown() override {
        if (!thread_.joinable()) return;
        work_.reset();
        // Returns without draining the queue, so pending sends and a close handshake under way are
        // abandoned.
        io_.stop();
        thread_.join();
    }

    void Open(const WebSocketUrl& url) override {
        // The old connection goes without an onClose call.
        Close();
        auto c = std::make_shared<Connection>(io_);
        current_ = c;
        // A larger message ends the connection, with the reason given by ReadFailure.
        c->ws.read_message_max(maxFrameBytes_);
        // Sends each message as a single frame.
        c->ws.auto_fragment(false);
        // A colon marks an IPv6 address, which needs brackets to keep its colons apart from the
        // one before the port.
        const bool ipv6 = url.host.find(':') != std::string::npos;
        c->hostHeader = (ipv6 ? "[" + url.host + "]" : url.host) + ":" + std::to_string(url.port);
        c->target = url.target;
        // An ip needs no lookup; a name is resolved on Asio's resolver thread, which a Stop
        // waits for while a lookup is under way.
        ErrorCode ec;
        const auto ip = asio::ip::make_address(url.host, ec);
        if (!ec) {
            Connect(c, {tcp::endpoint(ip, url.port)});
            return;
        }
        c->resolver.async_resolve(
            url.host, std::to_string(url.port),
            [this, c](const ErrorCode& ec, const tcp::resolver::results_type& results) {
                // Closed or replaced during the lookup.
                if (c != current_) return;
                if (ec) return Fail(c, "cannot resolve the server: " + ec.message());
                std::vector<tcp::endpoint> endpoints;
                for (const auto& entry : results) endpoints.push_back(entry.endpoint());
                Connect(c, endpoints);
            });
    }

    void Send(std::string text) override {
        const auto& c = current_;
        // Text sent before the handshake is done, or after a close, is dropped without notice.
        if (!c || !c->open) return;
        c->outbox.push_back(std::move(text));
        // Beast allows one write at a time; while one is under way the text waits in the outbox
        // and WriteNext goes on to it.
        if (!c->writing) WriteNext(c);
    }

    void Close() override {
        if (!current_) return;
        // Taken out of `current_` first, so that completions still to come are ignored and onClose
        // is not called for a close made on this side.
        auto c = std::move(current_);
        current_.reset();
        if (c->open) {
            // The empty handler keeps the connection alive until the close handshake ends or times
            // out.
            c->ws.async_close(websocket::close_code::normal, [c](const ErrorCode&) {});
        } else {
            CloseSocket(*c);
        }
    }

    // The task is always queued, never run inside this call, even on the network thread.
    void Post(std::function<void()> task) override { asio::post(io_, std::move(task)); }

    void StartTimer(int id, std::chrono::milliseconds delay, std::function<void()> task) override {
        auto& slot = timers_[id];
        if (!slot.timer) slot.timer = std::make_unique<asio::steady_timer>(io_);
        // Starting an id again replaces its earlier wait. If that one was number 3, this is 4, and
        // a late completion carrying 3 is ignored.
        const auto generation = ++slot.generation;
        slot.timer->expires_after(delay);
        slot.timer->async_wait([this, id, generation, task = std::move(task)](const ErrorCode& ec) {
            // A timer that had already expired when it was cancelled still completes without
            // an error; the generation tells it apart.
            if (ec) return;
            auto it = timers_.find(id);
            if (it == timers_.end() || it->second.generation != generation) return;
            // The handler owns the task, so it may start or cancel the same timer again.
            task();
        });
    }

    void CancelTimer(int id) override {
        auto it = timers_.find(id);
        if (it == timers_.end()) return;
        // cancel() cannot recall a completion already queued; the new number makes it harmless.
        // The slot stays for reuse.
        ++it->second.generation;
        it->second.timer->cancel();
    }

private:
    // Everything one connection needs, kept alive by the handlers that capture it, so a late
    // completion never meets freed buffers.
    struct Connection {
        explicit Connection(asio::io_context& io) : ws(io), resolver(io) {}
        websocket::stream<beast::tcp_stream> ws;
        tcp::resolver resolver;
        beast::flat_buffer buffer;
        // A deque, because adding at the back leaves the front string in place while a write is
        // reading it.
        std::deque<std::string> outbox;
        std::string hostHeader;
        std::string target;
        bool open = false;
        bool writing = false;
    };
    using ConnectionPtr = std::shared_ptr<Connection>;

    struct TimerSlot {
        std::unique_ptr<asio::steady_timer> timer;
        std::uint64_t generation = 0;
    };

    // Errors are ignored, since the socket may not be open yet. Cancelling the resolver ends a
    // lookup under way.
    static void CloseSocket(Connection& c) {
        ErrorCode ignored;
        c.resolver.cancel();
        auto& socket = beast::get_lowest_layer(c.ws).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    void Connect(const ConnectionPtr& c, const std::vector<tcp::endpoint>& endpoints) {
        auto& stream = beast::get_lowest_layer(c->ws);
        stream.expires_after(ConnectTimeout);
        stream.async_connect(endpoints, [this, c](const ErrorCode& ec, const tcp::endpoint&) {
            if (c != current_) return;
            if (ec) return Fail(c, "cannot connect: " + ec.message());
            auto& stream = beast::get_lowest_layer(c->ws);
            // The WebSocket stream has its own timers from here on, and the connect deadline would
            // otherwise cut the connection off.
            stream.expires_never();
            ErrorCode ignored;
            // Small frames must not wait for Nagle's algorithm.
            stream.socket().set_option(tcp::no_delay(true), ignored);
            // Beast's client defaults set no idle limit, so a quiet connection stays open. Only
            // the handshake time is changed.
            auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
            timeouts.handshake_timeout = HandshakeTimeout;
            c->ws.set_option(timeouts);
            c->ws.async_handshake(c->hostHeader, c->target, [this, c](const ErrorCode& ec) {
                if (c != current_) return;
                if (ec) return Fail(c, "WebSocket handshake failed: " + ec.message());
                // Set before onOpen runs, so that the handler can already send.
                c->open = true;
                ReadNext(c);
                if (handlers_.onOpen) handlers_.onOpen();
            });
        });
    }

    // Keeps one read pending at a time; each completion starts the next.
    void ReadNext(const ConnectionPtr& c) {
        c->ws.async_read(c->buffer, [this, c](const ErrorCode& ec, std::size_t bytes) {
            if (c != current_) return;
            if (ec) return Fail(c, ReadFailure(*c, ec));
            if (c->ws.got_text()) {
                // A flat buffer holds the message in one piece: it is handed over where it lies.
                const auto data = c->buffer.data();
                // The text points into the read buffer and is valid only during the call, so the
                // buffer is emptied afterwards.
                if (handlers_.onText) handlers_.onText({static_cast<const char*>(data.data()), data.size()});
                c->buffer.consume(c->buffer.size());
            } else {
                // Only the size is passed on, so the buffer can be emptied first.
                c->buffer.consume(c->buffer.size());
                if (handlers_.onBinary) handlers_.onBinary(bytes);
            }
            // A handler may have closed or replaced the connection.
            if (c == current_) ReadNext(c);
        });
    }

    static std::string ReadFailure(const Connection& c, const ErrorCode& ec) {
        if (ec == websocket::error::closed) {
            return "the server closed the WebSocket (code " + std::to_string(c.ws.reason().code) + ")";
        }
        if (ec == websocket::error::message_too_big) return "a frame over the size limit arrived";
        return "connection lost: " + ec.message();
    }

    // The string stays at the front of the outbox until its write completes, because Asio reads it
    // in place.
    void WriteNext(const ConnectionPtr& c) {
        c->writing = true;
        c->ws.text(true);
        c->ws.async_write(asio::buffer(c->outbox.front()), [this, c](const ErrorCode& ec, std::size_t) {
            if (c != current_) return;
            if (ec) return Fail(c, "cannot send: " + ec.message());
            c->outbox.pop_front();
            if (c->outbox.empty()) {
                c->writing = false;
            } else {
                WriteNext(c);
            }
        });
    }

    // Ends a connection that broke and reports it once, since a second failure finds it no longer
    // current. `c` must be the handler's own copy: passing `current_` itself would leave it null
    // after the reset.
    void Fail(const ConnectionPtr& c, const std::string& reason) {
        if (c != current_) return;
        current_.reset();
        CloseSocket(*c);
        // Called last, when nothing is current any more, so the handler may open a new connection
        // at once.
        if (handlers_.onClose) handlers_.onClose(reason);
    }

    // Declared first so that it is destroyed last, after everything bound to it.
    asio::io_context io_;
    // Without it, run() would return whenever no operation is pending.
    asio::executor_work_guard<asio::io_context::executor_type> work_ = asio::make_work_guard(io_);
    Handlers handlers_;
    std::size_t maxFrameBytes_;
    ConnectionPtr current_;
    std::map<int, TimerSlot> timers_;
    std::thread thread_;
};

}  // namespace

std::unique_ptr<WebSocket> WebSocket::Create(Handlers handlers, std::size_t maxFrameBytes) {
    return std::make_unique<AsioWebSocket>(std::move(handlers), maxFrameBytes);
}

// --- network ping -------------------------------------------------------------------------------

struct NetworkPing::Probe {
    // Declared before the socket and timer, which use it and must be destroyed first.
    asio::io_context io;
    tcp::socket socket{io};
    asio::steady_timer timer{io};
    // Written on the probe's thread and read from others, hence atomic. It stays -1 unless the
    // connect succeeds.
    std::atomic<int> time{-1};
    std::atomic<bool> done{false};
    std::thread thread;

    Probe(const std::string& ip, int port, std::chrono::milliseconds timeout) {
        ErrorCode ec;
        const auto address = asio::ip::make_address(ip, ec);
        if (ec || port < 1 || port > 65535) {
            Log::Warn("ping: \"{}\" port {} is not an ip address and port", ip, port);
            // No thread is started, so the probe is finished at once, with its time at -1.
            done = true;
            return;
        }
        const tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
        const auto started = std::chrono::steady_clock::now();
        timer.expires_after(timeout);
        timer.async_wait([this](const ErrorCode& ec) {
            ErrorCode ignored;
            // On timeout, closing the socket makes the pending connect complete with an error, so
            // that handler alone marks the probe done. An error here means the connect finished
            // first and cancelled the wait.
            if (!ec) socket.close(ignored);
        });
        socket.async_connect(endpoint, [this, started](const ErrorCode& ec) {
            timer.cancel();
            if (!ec) {
                const auto elapsed = std::chrono::steady_clock::now() - started;
                // Whole milliseconds, rounded down, so 0.7 ms counts as 0. Stored before `done`,
                // so whoever sees `done` also sees the final time.
                time = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
            }
            ErrorCode ignored;
            socket.close(ignored);
            done = true;
        });
        // Started after both operations are pending, since run() returns at once when it has no
        // work. It ends by itself when both have completed.
        thread = std::thread([this] { RunLoop(io, "ping"); });
    }

    ~Probe() {
        // Ends an unfinished probe without waiting for its timeout.
        io.stop();
        if (thread.joinable()) thread.join();
    }
};

NetworkPing::NetworkPing(std::string ip, int port, std::chrono::milliseconds timeout)
    : ip_(std::move(ip)), port_(port), probe_(std::make_unique<Probe>(ip_, port, timeout)) {}

NetworkPing::~NetworkPing() = default;

bool NetworkPing::IsDone() const { return probe_->done; }

// A result of -1 means either still running or failed; IsDone tells them apart.
int NetworkPing::Time() const { return probe_->done ? probe_->time.load() : -1; }

}  // namespace engine
