#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/window/FramePacing.h"
#include "engine/window/FrameTarget.h"

using namespace engine;

namespace {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() / ("sc-window-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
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

    error.clear();
    EXPECT_FALSE(target.SavePng((dir.path / "no" / "such" / "dir.png").string(), error));
    EXPECT_NE(error.find("dir.png"), std::string::npos);
    EXPECT_FALSE(target.SavePng("", error));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);  // only shot.png

    EXPECT_FALSE(target.Resize(0, 10, error));
}

TEST(FramePacing, VerticalSyncThenTheTargetRateThenThePlatformsChoice) {
    struct Case {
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
