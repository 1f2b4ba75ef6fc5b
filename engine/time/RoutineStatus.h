#pragma once

#include <cstdint>

namespace engine {

// Shared between a running routine and its handles.
struct RoutineStatus {
    uint64_t id = 0;
    const void* owner = nullptr;  // the component that started it
    bool finished = false;
};

}  // namespace engine
