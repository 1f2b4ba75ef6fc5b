#include <fstream>
#include <iostream>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "app/ScriptRunner.h"
#include "app/StdinLines.h"
#include "app/StopSignals.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

namespace {

// Frames keep running between commands: in the window at the settings' pace until `quit`, the
// game's own quit or the window's close; headless (with --realtime) at the frame rate until
// `quit` or the end of the input, so that what a live server sends takes effect meanwhile. A stop
// signal ends either.
void RunLive(ClientRuntime& runtime, ScriptRunner& runner, std::ifstream* script) {
    auto stopped = [&] {
        return runtime.windowClosed() || engine::Application::QuitRequested() || StopSignals::Received();
    };
    if (script) {
        for (std::string line; !stopped() && std::getline(*script, line);)
            if (!runner.Execute(line)) return;
        if (!runtime.windowed()) return;  // headless, the script was all there is to do
    }
    StdinLines input;
    while (!stopped()) {
        if (!script) {
            if (std::optional<std::string> line = input.Next()) {
                if (!runner.Execute(*line)) return;
                continue;
            }
            if (input.ended() && !runtime.windowed()) return;
        }
        runtime.RunIdleFrame();
    }
}

// Commands from standard input, each run as it comes; waiting for one ends on a stop signal.
void RunStdin(ScriptRunner& runner) {
    StdinLines input;
    while (!StopSignals::Received()) {
        std::optional<std::string> line = input.Wait(StopSignals::WakeFd());
        if (!line || !runner.Execute(*line)) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = ParseClientOptions(argc, argv, message, exitCode);
    if (!options) {
        (exitCode == 0 ? std::cout : std::cerr) << message;
        return exitCode;
    }

    std::ifstream scriptFile;
    if (!options->scriptFile.empty()) {
        scriptFile.open(options->scriptFile);
        if (!scriptFile) {
            std::cerr << "cannot read the script " << options->scriptFile << "\n";
            return 2;
        }
    }

    StopSignals::Install();
    ClientRuntime runtime(*options);
    std::string error;
    if (!runtime.Start(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    ScriptRunner runner(runtime, std::cout);
    // Without a window or --realtime, frames run only when a command asks: runs repeat exactly.
    if (runtime.windowed() || options->realtime)
        RunLive(runtime, runner, options->scriptFile.empty() ? nullptr : &scriptFile);
    else if (options->scriptFile.empty()) RunStdin(runner);
    else runner.RunAll(scriptFile);
    // Stopped by a signal: the same clean shutdown, and the shell's usual status for it.
    const int signal = StopSignals::Received();
    if (signal) engine::Log::Info("stopping on signal {}", signal);
    runtime.Shutdown();
    return signal ? 128 + signal : 0;
}
