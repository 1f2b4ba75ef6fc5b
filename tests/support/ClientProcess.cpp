#include "ClientProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

ClientRun RunClient(const std::vector<std::string>& args, const std::string& input, const std::string& workDir) {
    const std::string in = workDir + "/client.stdin", out = workDir + "/client.stdout", err = workDir + "/client.stderr";
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> argv_s{CLIENT_BINARY};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    ClientRun run;
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&fa);

    std::ifstream o(out);
    for (std::string line; std::getline(o, line);) run.lines.push_back(line);
    std::stringstream e;
    e << std::ifstream(err).rdbuf();
    run.stderrText = e.str();
    return run;
}
