/*
 * Gives a test a directory of its own by drawing random names until one can be newly created, and
 * deletes the whole tree when the object goes out of scope.
 */
#pragma once

#include <filesystem>
#include <random>
#include <string>

// A fresh directory under the system temp folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        auto base = std::filesystem::temp_directory_path();
        for (;;) {
            path_ = base / ("sc-test-" + std::to_string(rd()) + std::to_string(rd()));
            // False means the directory already exists, so the loop draws another name instead of
            // sharing it.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    ~TempDir() {
        // With an error_code a failed removal is ignored rather than thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};
