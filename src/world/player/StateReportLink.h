#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"

// Where the local player's state report is sent: the session with the game servers implements it and
// sets `instance` when it wakes; none without one.
class StateReportLink {
public:
    static inline engine::Ref<StateReportLink> instance;

    virtual ~StateReportLink() = default;

    virtual void Emit(std::string_view event, const nlohmann::ordered_json& message) = 0;
};
