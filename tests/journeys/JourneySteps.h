#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScriptedServer.h"

// Steps the journeys share: a scripted server's answers and what it heard, and the first start of a
// client up to its sign-in.
namespace journey {

// `server` answers `event` with `reply` carrying `data`.
void Answer(nettest::ScriptedServer& server, const std::string& event, const std::string& reply,
            const nlohmann::ordered_json& data);
// The first argument of every `name` event the server heard, in order.
std::vector<nlohmann::ordered_json> Events(nettest::ScriptedServer& server, const std::string& name);

// A first start through the language (English), the terms and the server list to a sign-in as
// "walker1" with "secret1", ending with the press of the sign-in button.
std::vector<std::string> FirstStartSignIn();

}  // namespace journey
