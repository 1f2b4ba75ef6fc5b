#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "TempDir.h"

// One run of the real client driven by a script: the commands, the answer to each in order, and
// the object lines of `dump` commands.
// Leaves in `dataDir` what earlier runs left of "Nomad": the terms accepted and the stored pair
// "walker1" and "secret1" (the password in the credential store) whose character is saved on the
// device, with the saved `texts` and `ints` besides. False when the password could not be stored.
bool SeedNomad(const std::string& dataDir, const std::vector<std::pair<std::string, std::string>>& texts,
               const std::vector<std::pair<std::string, int>>& ints = {});
// "Nomad" of SeedNomad, saved in English at the village (on map_10 at 16, 8) having done the first
// quest, with the saved `texts` besides.
bool SeedNomadAtTheVillage(const std::string& dataDir, std::vector<std::pair<std::string, std::string>> texts);
// Offline entry of "Nomad", the character of the stored pair: sign-in, the account screen's first
// slot, start, until the world has loaded.
std::vector<std::string> EnterOfflineAsNomad();
// From the world's start on map_03: the walk to the vendor at (-6, 0, 10) and his module opened.
std::vector<std::string> OpenTheVendor();
// `commands` followed by `more`.
std::vector<std::string> Then(std::vector<std::string> commands, const std::vector<std::string>& more);

struct Journey {
    std::vector<std::string> commands;
    ClientRun run;
    std::vector<nlohmann::json> answers;  // one per command that was not blank
    std::vector<std::vector<nlohmann::json>> listed;  // per answer, the object lines printed before it

    // Runs `commands` (then "quit") with `args`; the answers are paired with the commands.
    static Journey Run(const std::vector<std::string>& args, std::vector<std::string> commands,
                       const std::string& workDir);

    // "" when every command answered ok; otherwise the first failing command with its answer.
    std::string FirstFailure() const;
    // The answer to the first command that begins with `prefix`.
    nlohmann::json AnswerTo(const std::string& prefix) const;
    // The texts answered to every "text PATH" command, in order.
    std::vector<std::string> TextsOf(const std::string& path) const;
    // The object paths each run of `command` (a "dump") listed, in order of the runs.
    std::vector<std::vector<std::string>> DumpedPaths(const std::string& command) const;
};

// Runs `commands` (then "quit") headless over `dataDir` at the journeys' fixed clock, against an
// address where no server listens, so that the client plays offline from its local save.
Journey RunOffline(const std::string& dataDir, const std::vector<std::string>& commands, const std::string& workDir);

// A local save in the preferences of `dataDir`, as a client that played offline left it: the text and
// number preferences, and the stored password.
void SeedLocalSave(const std::string& dataDir, const std::vector<std::pair<std::string, std::string>>& texts,
                   const std::vector<std::pair<std::string, int>>& numbers, const std::string& password);

// The local player's proxy, whose navigation agent `goto` walks.
inline const std::string kPlayerGhost = "World/transformPlayerParent/LocalPlayer/ghost";

// From the sign-in screen of a device with the terms accepted: guest entry, "Wanderer" created on
// the device, and start; then `then`.
std::vector<std::string> GuestIntoTheWorld(std::vector<std::string> then);

// Journeys played offline from a local save in a temporary data folder (the server's port has no
// listener), the client's clock starting at 2026-01-02 03:04:05 UTC.
class OfflineJourney : public ::testing::Test {
protected:
    Journey Run(const std::vector<std::string>& commands) const;
    std::string Data() const { return dir / "data"; }
    TempDir dir;
};
