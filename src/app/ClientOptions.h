#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The client's command line.
struct ClientOptions {
    bool headless = false;
    std::string dataDir;            // empty: the default data directory
    std::string server;             // HOST:PORT of the authorization server, overriding the setting
    std::string scriptFile;         // empty: commands from standard input
    std::optional<uint64_t> seed;   // fixed random seed
    std::string clock;              // start the clock at this UTC instant (2026-01-02T03:04:05Z)
    bool realtime = false;          // frames keep wall-clock pace
    int fps = 60;                   // frame rate of the driven frames
    bool developer = false;         // developer keys (P: health and energy)
};

// Parses argv. On a bad command line (or --help) returns nullopt with the text to print in
// `message` and the exit code in `exitCode`.
std::optional<ClientOptions> ParseClientOptions(int argc, char** argv, std::string& message, int& exitCode);
