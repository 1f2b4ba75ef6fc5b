/*
 * Holds the one shared registry, built on the first call.
 */
#include "engine/assets/AssetRegistry.h"

namespace engine {

AssetRegistry& AssetRegistry::Default() {
    static AssetRegistry registry;
    return registry;
}

}  // namespace engine
