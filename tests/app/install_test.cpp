/*
 * Installs the finished build into a temporary prefix with CMake itself, then runs the installed
 * binary twice from an unrelated working folder: once with its content whole, once with the item
 * file spoiled.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ClientProcess.h"
#include "TempDir.h"

namespace fs = std::filesystem;

// `cmake --install` gives a tree that runs from anywhere, its assets found beside the binary.
TEST(InstalledClient, RunsFromAnotherFolderWithTheAssetsOfItsOwnTree) {
    TempDir dir;
    // The two folders are siblings, so a path relative to the working folder cannot lead to the
    // assets by chance.
    const fs::path prefix = dir.path() / "prefix", elsewhere = dir.path() / "elsewhere";
    fs::create_directories(elsewhere);
    ClientRun install = RunProgram({CMAKE_PROGRAM, "--install", CLIENT_BUILD_DIR, "--prefix", prefix.string()}, "",
                                   dir.str());
    ASSERT_EQ(install.exitCode, 0) << install.stderrText;
    const fs::path binary = prefix / "bin" / "survival-client";
    const fs::path items = prefix / "share" / "survival-client" / "assets" / "content" / "items.json";
    ASSERT_TRUE(fs::is_regular_file(binary));
    ASSERT_TRUE(fs::is_regular_file(items));

    const std::vector<std::string> args{binary.string(), "--headless", "--data-dir", dir / "data"};
    // The last argument is the folder the client is started in.
    ClientRun run = RunProgram(args, "shown UI\nquit\n", dir.str(), elsewhere.string());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    ASSERT_FALSE(run.lines.empty()) << run.stderrText;
    EXPECT_EQ(nlohmann::json::parse(run.lines[0]), (nlohmann::json{{"ok", true}, {"shown", true}}));

    // It is the installed copy that is read, not the source tree the build came from.
    std::ofstream(items, std::ios::trunc) << "not json";
    // The same command as before, so only the spoiled file can explain the failure. Had the client
    // read its assets from the source tree, it would start as usual and exit with 0.
    ClientRun broken = RunProgram(args, "quit\n", dir.str(), elsewhere.string());
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.stderrText.find("cannot load the content"), std::string::npos) << broken.stderrText;
    EXPECT_NE(broken.stderrText.find("items.json"), std::string::npos) << broken.stderrText;
}
