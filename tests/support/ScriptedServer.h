/*
 * Spawns a server with its stdin and stdout on pipes and turns the exchange of lines into blocking
 * calls. Construction ends only once the port line has arrived, so an existing object has a port
 * to connect to. After that each command writes one line and takes the next line as its answer;
 * nothing but order pairs them, so one thread at a time may send commands. Closing the pipes asks
 * the server to stop, and the process is then collected, by force if it lingers.
 */
#pragma once

// A test server in a child process, under the test's control: it prints {"port":N} once
// listening, then answers each JSON command line on its stdin with one JSON line on stdout.
// Header-only so that the benchmarks can use it too.

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves this declaration to the program. Through it the child gets this process's whole
// environment.
extern char** environ;

namespace nettest {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Without the macro the path is climbed from this header, so a relative __FILE__ is resolved
// against the working directory.
inline std::filesystem::path ServerDir() {
#ifdef TEST_SOURCE_DIR
    // Absolute whatever the compiler cache makes of this file's own name.
    return std::filesystem::path(TEST_SOURCE_DIR) / "server";
#else
    // tests/support/ScriptedServer.h -> tests/server
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "server";
#endif
}

// Tries the PATH entries from left to right, since posix_spawn takes a path and does no search
// itself. For "/usr/bin:/bin" the first entry ends at 8, the second runs from 9 to 13, and start =
// 14 ends the loop.
inline std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // Start may equal the size, so an empty last entry is tried too; it gives the bare program
    // name, looked up in the working directory.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    throw std::runtime_error(program + " is not on PATH (scripts/setup installs it)");
}

class ScriptedServer {
public:
    // The Node server (tests/server/server.js) with extra arguments such as "--port", "1234".
    static std::unique_ptr<ScriptedServer> Node(std::vector<std::string> args = {}) {
        const auto dir = ServerDir();
        // Checked before the spawn, so that a missing package is reported by name and not as a
        // server that never printed its port.
        if (!std::filesystem::exists(dir / "node_modules" / "socket.io")) {
            throw std::runtime_error("socket.io is not installed in " + dir.string() + " (run scripts/setup)");
        }
        std::vector<std::string> argv{FindOnPath("node"), (dir / "server.js").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        return std::make_unique<ScriptedServer>(argv);
    }

    // The independent peer: Debian's python3-socketio on aiohttp.
    static std::unique_ptr<ScriptedServer> Python(std::vector<std::string> args = {}) {
        // With -u Python does not buffer its output; on a pipe the port line could otherwise stay
        // in the buffer.
        std::vector<std::string> argv{"/usr/bin/python3", "-u", (ServerDir() / "python_peer.py").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        return std::make_unique<ScriptedServer>(argv);
    }

    // The first entry of argv must be there and be a path to the program. Ignoring SIGPIPE holds
    // for the whole process and outlasts this object.
    explicit ScriptedServer(const std::vector<std::string>& argv) {
        ::signal(SIGPIPE, SIG_IGN);  // a server that died must fail the test, not kill it
        // Named from the child's side: it reads in[0] and writes out[1], and this process keeps
        // the other two ends.
        int in[2], out[2];
        // Close-on-exec keeps these ends out of other children. One that inherited in[1] would
        // hold the server's stdin open after CloseAll. The copies made as 0 and 1 lack the flag
        // and survive the exec.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Returns the error number rather than setting errno, hence strerror(rc) below.
        const int rc = ::posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
        // The child's pipe ends are closed here as well: while this process held out[1], reading
        // would never see the end of the output.
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        toServer_ = in[1];
        fromServer_ = out[0];
        if (rc != 0) {
            pid_ = -1;
            throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
        }
        // The destructor does not run when a constructor throws, so a late, malformed or portless
        // first line must release the child and the pipes here.
        try {
            port_ = Json::parse(ReadLine(15s)).at("port").get<int>();
        } catch (...) {
            Kill();
            CloseAll();
            throw;
        }
    }

    // The order matters: with stdin still open the server would have no reason to stop, and Reap
    // would spend its two seconds and then kill it.
    ~ScriptedServer() {
        CloseAll();  // the server stops when its stdin closes
        Reap(2s);
    }

    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    int port() const { return port_; }
    std::string Address() const {
        return "ws://127.0.0.1:" + std::to_string(port_) + "/socket.io/?EIO=4&transport=websocket";
    }

    // An unindented dump escapes newlines inside strings, so a command is always a single line.
    Json Command(const Json& command, std::chrono::milliseconds timeout = 10s) {
        const std::string line = command.dump() + "\n";
        if (::write(toServer_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("the server is gone");
        }
        return Json::parse(ReadLine(timeout));
    }

    // Everything the server recorded, in order.
    Json Received() { return Command({{"cmd", "received"}})["received"]; }

    // Waits until the server has recorded `count` entries of `type`; returns them all.
    Json WaitFor(const std::string& type, int count, std::chrono::milliseconds timeout = 5s) {
        // The server is given `timeout` and the read 5 s more, 5 s and 10 s by default, so that
        // its own refusal, with what it recorded, arrives before the read gives up.
        Json answer = Command({{"cmd", "wait"}, {"type", type}, {"count", count}, {"timeoutMs", timeout.count()}},
                              timeout + 5s);
        if (!answer.value("ok", false)) {
            throw std::runtime_error("the server saw fewer than " + std::to_string(count) + " " + type +
                                     ": " + answer["received"].dump());
        }
        return answer["received"];
    }

    static int CountOf(const Json& received, const std::string& type) {
        int n = 0;
        for (const auto& r : received) n += r.value("type", "") == type ? 1 : 0;
        return n;
    }

    // Gone at once, without closing anything: as a crashed server.
    void Kill() {
        // The check is needed because kill with 0 or -1 signals a whole group or every process it
        // may reach.
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Reap(5s);
    }

private:
    void CloseAll() {
        if (toServer_ >= 0) ::close(toServer_);
        if (fromServer_ >= 0) ::close(fromServer_);
        // Marked closed, so a second call cannot close a descriptor number that has since been
        // reused.
        toServer_ = fromServer_ = -1;
    }

    std::string ReadLine(std::chrono::milliseconds timeout) {
        // Set once, so output that trickles in without a newline does not extend the wait.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // Looked for before the time is checked, so a line already buffered is returned even
            // past the deadline.
            const auto newline = buffer_.find('\n');
            if (newline != std::string::npos) {
                std::string line = buffer_.substr(0, newline);
                buffer_.erase(0, newline + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) throw std::runtime_error("the server did not answer in time");
            pollfd p{fromServer_, POLLIN, 0};
            const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            // When the time is up, the check above throws on the next round.
            if (ready <= 0) continue;
            char chunk[65536];
            const ssize_t n = ::read(fromServer_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error("the server closed its output");
            // A read may end inside a line or hold several; what follows the first newline waits
            // in buffer_ for the next call.
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    void Reap(std::chrono::milliseconds grace) {
        if (pid_ <= 0) return;
        const auto deadline = std::chrono::steady_clock::now() + grace;
        int status = 0;
        // Zero means still running; the pid or an error ends the loop. Waiting also clears the
        // zombie entry.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(5ms);
        }
        // The system may reuse a collected pid, so it is forgotten and later calls to Kill or Reap
        // do nothing.
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int toServer_ = -1;
    int fromServer_ = -1;
    int port_ = 0;
    std::string buffer_;
};

}  // namespace nettest
