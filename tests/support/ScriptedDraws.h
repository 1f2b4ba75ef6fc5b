#pragma once

#include <initializer_list>
#include <memory>

#include "engine/math/Random.h"

// Queues `values` as the process's random source and returns it, to see how many draws were left.
// A draw past the queue throws, so an empty queue shows that nothing was drawn.
inline engine::ScriptedRandomSource* ScriptDraws(std::initializer_list<double> values) {
    auto source = std::make_unique<engine::ScriptedRandomSource>(values);
    engine::ScriptedRandomSource* raw = source.get();
    engine::Random::SetSource(std::move(source));
    return raw;
}
