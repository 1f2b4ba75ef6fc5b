#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// An asset name that is unknown, empty or taken, or an asset record that makes no sense.
// The message says which kind of asset and which name.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
