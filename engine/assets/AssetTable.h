#pragma once

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetTexts.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Assets of one kind by name. Handles are shared and immutable, so one registered asset is the
// same object wherever content names it; a handle stays valid after Clear.
template <typename T>
class AssetTable {
public:
    using Handle = std::shared_ptr<const T>;

    // Refuses (AssetError) an empty name, a name already taken and a record with a problem.
    Handle Add(T asset) {
        if (asset.name.empty()) throw AssetError(std::string(T::kKind) + " " + kAssetNameless);
        if constexpr (requires(const T& a) { a.Problem(); }) {
            if (const char* problem = asset.Problem())
                throw AssetError(std::string(T::kKind) + " \"" + asset.name + "\" " + problem);
        }
        if (byName_.count(asset.name))
            throw AssetError(std::string(T::kKind) + " \"" + asset.name + "\" " + kAssetTaken);
        std::string key = asset.name;
        Handle made = std::make_shared<const T>(std::move(asset));
        byName_.emplace(std::move(key), made);
        return made;
    }

    // The asset, or none when the name is unknown.
    Handle Find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? Handle{} : it->second;
    }
    // The asset; an unknown name throws AssetError(`unknown sprite "name"`).
    Handle Get(std::string_view name) const {
        if (Handle h = Find(name)) return h;
        throw AssetError(std::string(kAssetUnknown) + " " + T::kKind + " \"" + std::string(name) + "\"");
    }

    bool Contains(std::string_view name) const { return byName_.find(name) != byName_.end(); }
    size_t size() const { return byName_.size(); }
    // Names in sorted order.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        out.reserve(byName_.size());
        for (const auto& [name, handle] : byName_) out.push_back(name);
        return out;
    }
    void Clear() { byName_.clear(); }

private:
    std::map<std::string, Handle, std::less<>> byName_;
};

}  // namespace engine
