#include "engine/storage/Prefs.h"

#include <memory>

namespace engine {

namespace {
std::unique_ptr<Preferences>& Current() {
    static std::unique_ptr<Preferences> store = std::make_unique<Preferences>();
    return store;
}
}  // namespace

void Prefs::Open(const std::string& dataDir) {
    Current().reset();  // the old store flushes before the new one reads the file
    Current() = std::make_unique<Preferences>(dataDir);
}

void Prefs::Close() { Store().Close(); }

Preferences& Prefs::Store() {
    auto& store = Current();
    if (!store) store = std::make_unique<Preferences>();
    return *store;
}

}  // namespace engine
