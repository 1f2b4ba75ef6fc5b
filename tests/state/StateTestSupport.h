#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <system_error>

#include <unistd.h>

#include "state/BuffData.h"
#include "state/DefinitionLists.h"
#include "state/ItemData.h"

inline std::shared_ptr<ItemData> MakeItemData(int id, int durability = 0) {
    auto data = std::make_shared<ItemData>();
    data->id = id;
    data->durability = durability;
    return data;
}

inline std::shared_ptr<BuffData> MakeBuffData(int id) {
    auto data = std::make_shared<BuffData>();
    data->id = id;
    return data;
}

// A fresh directory under the system's temporary folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() /
                ("state-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                 std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
