/*
 * Checks saving a drawn picture as a PNG and choosing the time between frames. The saving tests
 * size a target, draw into it and save into a temporary folder, then inspect the folder itself, so
 * stray files and damaged neighbours show up as well as wrong return values. The pacing test is a
 * plain table of inputs and expected intervals.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "engine/window/FramePacing.h"
#include "engine/window/FrameTarget.h"

using namespace engine;

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::random_device rd;
        // Two random numbers in the name make it unlikely that runs at the same time share a
        // folder.
        path = std::filesystem::temp_directory_path() / ("sc-window-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The overload with an error code reports a failed removal without throwing, which matters
        // in a destructor.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

TEST(FrameTarget, SavesItsPictureAsAPngOfItsSizeAndLeavesNothingBehindOnFailure) {
    TempFolder dir;
    FrameTarget target;
    std::string error;
    EXPECT_FALSE(target.SavePng((dir.path / "early.png").string(), error));  // nothing drawn yet
    ASSERT_TRUE(target.Resize(320, 200, error)) << error;
    SDL_SetRenderDrawColor(target.renderer(), 10, 200, 30, 255);
    SDL_RenderClear(target.renderer());
    SDL_RenderPresent(target.renderer());

    const std::string file = (dir.path / "shot.png").string();
    ASSERT_TRUE(target.SavePng(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 320);
    EXPECT_EQ(png->h, 200);
    SDL_FreeSurface(png);

    // Cleared so that the file name found below must come from this failure.
    error.clear();
    EXPECT_FALSE(target.SavePng((dir.path / "no" / "such" / "dir.png").string(), error));
    EXPECT_NE(error.find("dir.png"), std::string::npos);
    EXPECT_FALSE(target.SavePng("", error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);  // only shot.png

    EXPECT_FALSE(target.Resize(0, 10, error));
}

// Fills the target with one colour, so that there is a picture to save.
void Draw(FrameTarget& target) {
    std::string error;
    // A failed assertion returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(target.Resize(64, 48, error)) << error;
    SDL_SetRenderDrawColor(target.renderer(), 200, 40, 40, 255);
    SDL_RenderClear(target.renderer());
    SDL_RenderPresent(target.renderer());
}

std::string Contents(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on disk, which the PNG check needs.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FrameTarget, ReplacesARegularFileButRefusesAndKeepsAnythingElseAtThePath) {
    TempFolder dir;
    FrameTarget target;
    Draw(target);
    namespace fs = std::filesystem;
    const fs::path kept = dir.path / "kept.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads it.
    std::ofstream(kept) << "keep me";

    std::string error;
    const fs::path old = dir.path / "old.png";
    std::ofstream(old) << "an older picture";
    ASSERT_TRUE(target.SavePng(old.string(), error)) << error;
    // A PNG starts with a non-text byte followed by the letters "PNG", hence the offset of 1.
    EXPECT_EQ(Contents(old).substr(1, 3), "PNG");

    const fs::path fifo = dir.path / "pipe.png", link = dir.path / "link.png", dangling = dir.path / "dangling.png",
                   folder = dir.path / "folder.png";
    // A named pipe without a reader would normally block a plain open for writing, so the save has
    // to refuse it first.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(kept, link);
    fs::create_symlink(dir.path / "nothing-here", dangling);
    // The folder now holds six entries with kept.txt and old.png, the count expected at the end.
    fs::create_directory(folder);

    struct Case {
        fs::path path;
        fs::file_type type;
    } cases[] = {{fifo, fs::file_type::fifo},
                 {link, fs::file_type::symlink},
                 {dangling, fs::file_type::symlink},
                 {folder, fs::file_type::directory}};
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(target.SavePng(c.path.string(), error)) << c.path;
        EXPECT_NE(error.find(c.path.filename().string() + ": not a regular file"), std::string::npos) << error;
        // Looks at the entry itself without following links, so a link replaced by a regular file
        // would be noticed.
        EXPECT_EQ(fs::symlink_status(c.path).type(), c.type) << c.path;
    }
    // The link must still point at its file and that file keep its words; the dangling link's
    // target must not have been created.
    EXPECT_EQ(fs::read_symlink(link), kept);
    EXPECT_EQ(Contents(kept), "keep me");
    EXPECT_FALSE(fs::exists(dir.path / "nothing-here"));
    EXPECT_TRUE(fs::is_empty(folder));
    // Nothing but what the test made: no temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), {}), 6);
}

TEST(FramePacing, VerticalSyncThenTheTargetRateThenThePlatformsChoice) {
    struct Case {
        // With vSync on, the interval is vSync / refresh and the target is ignored: 2 at 60 Hz
        // gives 2/60. An unknown refresh uses the fallback. With vSync off, a positive target
        // decides, then the fallback, and 1/60 when that is zero too.
        int vSync, target, refresh, fallback;
        double interval;
    } cases[] = {
        {1, 30, 75, 60, 1.0 / 75}, {2, 30, 60, 60, 2.0 / 60}, {1, 30, 0, 60, 1.0 / 60},  // refresh unknown
        {0, 30, 75, 60, 1.0 / 30}, {0, -1, 75, 50, 1.0 / 50}, {0, 0, 75, 0, 1.0 / 60},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(FrameInterval(c.vSync, c.target, c.refresh, c.fallback), c.interval)
            << c.vSync << " " << c.target << " " << c.refresh << " " << c.fallback;
}

}  // namespace
