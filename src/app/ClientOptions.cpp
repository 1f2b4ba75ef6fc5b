/*
 * Turns argv into options with CLI11, which converts the values and checks the frame rate range,
 * then checks the form of the server address by hand. Options bind to the fields of a local
 * struct, so those not given keep their declared defaults and a failure hands the caller no
 * half-filled result.
 */
#include "app/ClientOptions.h"

#include <CLI/CLI.hpp>

std::optional<ClientOptions> ParseClientOptions(int argc, char** argv, std::string& message, int& exitCode) {
    ClientOptions o;
    CLI::App app{"survival-client: the game client, windowed or headless, scriptable one command a line"};
    app.add_flag("--headless", o.headless, "Run without a window");
    app.add_option("--data-dir", o.dataDir, "Folder for preferences, credentials and logs");
    app.add_option("--server", o.server, "Authorization server as HOST:PORT (overrides the setting)");
    app.add_option("--script", o.scriptFile, "Read commands from this file instead of standard input");
    uint64_t seed = 0;
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source");
    app.add_option("--clock", o.clock, "Start the clock at this UTC instant, e.g. 2026-01-02T03:04:05Z");
    app.add_flag("--realtime", o.realtime, "Keep frames at wall-clock pace");
    app.add_option("--fps", o.fps, "Frames per second of driven time")->check(CLI::Range(1, 1000));
    app.add_flag("--developer", o.developer, "Developer keys: P gives health and energy");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help arrives as an exception too, with exit code 0, and prints alone; a real error puts
        // its reason first.
        exitCode = e.get_exit_code();
        message = exitCode == 0 ? app.help() : std::string(e.what()) + "\n" + app.help();
        return std::nullopt;
    }
    // Tests whether the option was given, not its value, so a seed of 0 still counts.
    if (*seedOpt) o.seed = seed;
    if (!o.server.empty()) {
        auto colon = o.server.rfind(':');
        // "localhost:3000" passes, while ":3000", "localhost:" and "localhost:30a" do not.
        bool ok = colon != std::string::npos && colon > 0 && colon + 1 < o.server.size() &&
                  o.server.find_first_not_of("0123456789", colon + 1) == std::string::npos;
        if (!ok) {
            exitCode = 2;
            message = "--server takes HOST:PORT, e.g. 127.0.0.1:3000\n";
            return std::nullopt;
        }
    }
    return o;
}
