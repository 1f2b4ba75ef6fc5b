#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vector3.h"
#include "engine/services/DateTime.h"
#include "state/Account.h"
#include "state/Character.h"

// What the state report is made of. The played and the selected character are normally one record.
struct StateReportSource {
    const CustomComponents::Account* account = nullptr;
    const CustomComponents::Character* played = nullptr;
    // Not const: writing the mail form prunes the entries without a definition.
    CustomComponents::Character* selected = nullptr;
    std::optional<std::string> status;  // the player's activity
    engine::Vector3 ghostSync;  // the proxy's local position as last copied
    engine::Vector3 proxyWorldPosition;  // sent under "rotx", "roty", "rotz"
    engine::DateTime utcNow;
};

// The "setUserData" object: 48 text values in the order the server expects. Absent texts are "".
// All three pointers of the source must be set.
nlohmann::ordered_json BuildStateReport(const StateReportSource& source);
