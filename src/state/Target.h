#pragma once

#include <utility>

#include "engine/core/Ref.h"

class Options;

// A prey candidate of the wolf's search.
struct Target {
    engine::Ref<Options> options;

    Target() = default;
    explicit Target(engine::Ref<Options> options_) : options(std::move(options_)) {}
};
