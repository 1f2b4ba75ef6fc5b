/*
 * Starts child programs with posix_spawn and hands their output to tests, in two ways. A one-shot
 * run gives the child files for its three streams, waits for its end and then reads the files
 * back. A live client talks over two pipes, commands down one and lines back on the other, with
 * only standard error in a file. There -1 in pid_ or a pipe field means gone, and the methods
 * check for it before they act.
 */
#include "ClientProcess.h"

#include "LineReader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

// The pointers lead into the strings of `args`, so that vector must outlive the result and stay
// unchanged until the spawn; exec needs the closing null.
std::vector<char*> ArgvOf(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::string ReadAll(const std::string& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

}  // namespace

ClientRun RunProgram(const std::vector<std::string>& args, const std::string& input, const std::string& workDir,
                     const std::string& cwd) {
    const std::string in = workDir + "/client.stdin", out = workDir + "/client.stdout", err = workDir + "/client.stderr";
    // The unnamed stream closes at the end of this statement, so the whole input is in the file
    // before the child opens it.
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> argv_s = args;
    std::vector<char*> argv = ArgvOf(argv_s);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order added: a relative `workDir` is resolved from the caller's
    // directory, before this change, but a relative argv[0] after it.
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    pid_t pid = 0;
    ClientRun run;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal reports 128 plus its number, as shells do: SIGKILL, 9, gives
        // 137. A failed spawn leaves -1.
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&fa);

    std::ifstream o(out);
    for (std::string line; std::getline(o, line);) run.lines.push_back(line);
    run.stderrText = ReadAll(err);
    return run;
}

ClientRun RunClient(const std::vector<std::string>& args, const std::string& input, const std::string& workDir) {
    std::vector<std::string> argv{CLIENT_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv, input, workDir);
}

LiveClient::LiveClient(const std::vector<std::string>& args, const std::string& workDir)
    : stderrFile_(workDir + "/client.stderr") {
    ::signal(SIGPIPE, SIG_IGN);  // a client that died must fail the test, not kill it
    int in[2], out[2];
    // Close-on-exec keeps the child from inheriting the parent's ends; holding in[1] itself, it
    // would never see its input end. The dup2 copies on 0 and 1 do stay open.
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    std::vector<std::string> argv_s{CLIENT_BINARY};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv = ArgvOf(argv_s);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, stderrFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (posix_spawn(&pid_, argv[0], &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(out[1]);
    toClient_ = in[1];
    fromClient_ = out[0];
}

LiveClient::~LiveClient() {
    CloseInput();  // the end of its input stops the client
    if (pid_ > 0 && !WaitForExit(std::chrono::seconds(10))) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (fromClient_ >= 0) ::close(fromClient_);
}

void LiveClient::Signal(int signal) {
    // Once WaitForExit has reaped the client pid_ is -1, and kill with -1 would signal every
    // process it may reach.
    if (pid_ > 0) ::kill(pid_, signal);
}

void LiveClient::CloseInput() {
    if (toClient_ >= 0) ::close(toClient_);
    toClient_ = -1;
}

std::optional<int> LiveClient::WaitForExit(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return std::nullopt;
    // Waits for it on a process descriptor, with a bound.
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    // A process descriptor turns readable when the process ends, so poll can wait without reaping.
    pollfd p{pidfd, POLLIN, 0};
    const bool ended = pidfd >= 0 && ::poll(&p, 1, static_cast<int>(timeout.count())) > 0;
    if (pidfd >= 0) ::close(pidfd);
    if (!ended) return std::nullopt;
    int status = 0;
    if (::waitpid(pid_, &status, 0) != pid_) return std::nullopt;
    // Forgotten once reaped, since the system may reuse the number; a second call therefore
    // returns none.
    pid_ = -1;
    return status;
}

bool LiveClient::Send(const std::string& command) {
    if (toClient_ < 0) return false;
    const std::string line = command + "\n";
    return ::write(toClient_, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

std::optional<std::string> LiveClient::ReadLine(std::chrono::milliseconds timeout) {
    std::string line;
    if (fromClient_ < 0 || nettest::ReadLineFrom(fromClient_, buffer_, timeout, line) != nettest::LineStatus::Line)
        return std::nullopt;
    return line;
}

std::string LiveClient::Ask(const std::string& command, std::chrono::milliseconds timeout) {
    if (!Send(command)) return "";
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // All lines share one deadline: if skipped lines took 3 of 20 seconds, the next read gets
        // 17.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        std::optional<std::string> line = ReadLine(left);
        if (!line) return "";
        if (line->rfind("{\"ok\":", 0) == 0) return *line;
    }
}

std::string LiveClient::StderrText() const { return ReadAll(stderrFile_); }
