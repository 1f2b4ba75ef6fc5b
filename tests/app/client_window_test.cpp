/*
 * Takes screenshots of the client as a process, with a window on a virtual display and without
 * one, and compares the pictures. ShootSignIn writes a script, runs it in a fresh data folder and
 * returns the run; LoadPng turns the saved file into plain pixels that can be compared whole. The
 * second test removes the display and checks that the client falls back to headless drawing and
 * still answers each command.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "ClientProcess.h"
#include "TempDir.h"
#include "XvfbServer.h"

using json = nlohmann::json;

namespace {

constexpr const char* kSignInPanel = "/UI/canvasMenu/moduleAuthorization/panelAuthorization";

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA
};

// A file that cannot be loaded or converted gives an empty 0 by 0 picture, which the callers' size
// checks then report.
Picture LoadPng(const std::string& file) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return p;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return p;
    p.width = rgba->w;
    p.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one by one, because pitch, the bytes from one row to the next, may be
        // more than width * 4.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        p.pixels.insert(p.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return p;
}

// Drives a fresh client from its first start to the sign-in screen and takes a screenshot.
ClientRun ShootSignIn(const TempDir& dir, const std::string& png, bool headless) {
    // Script and data folder differ by mode, so the second run is a first start as well and reads
    // nothing the first one saved.
    const std::string script = dir / (headless ? "headless.txt" : "windowed.txt");
    std::ofstream(script) << "until " << kSignInPanel << " shown 20\n"
                          << "screenshot " << png << "\n"
                          << "quit\n";
    std::vector<std::string> args{"--data-dir", dir / (headless ? "data-headless" : "data-windowed"), "--script", script};
    if (headless) args.insert(args.begin(), "--headless");
    return RunClient(args, "", dir.str());
}

void ExpectAllOk(const ClientRun& run) {
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    // One line for each of the script's three commands: until, screenshot and quit.
    ASSERT_EQ(run.lines.size(), 3u) << run.stderrText;
    for (const auto& l : run.lines) EXPECT_TRUE(json::parse(l)["ok"].get<bool>()) << l;
}

TEST(ClientWindow, TheSignInScreenIsDrawnInTheWindowAndHeadlessAlike) {
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.ready()) << "Xvfb did not start (scripts/setup installs it)";
    xvfb.Use();
    TempDir dir;

    const std::string windowedPng = dir / "windowed.png";
    ClientRun windowed = ShootSignIn(dir, windowedPng, false);
    ExpectAllOk(windowed);
    // Without this check a window that failed to open would go unnoticed, and two headless
    // pictures would be compared.
    EXPECT_EQ(windowed.stderrText.find("running headless"), std::string::npos) << windowed.stderrText;
    Picture w = LoadPng(windowedPng);
    EXPECT_EQ(w.width, 1280);  // the window's size
    EXPECT_EQ(w.height, 720);
    std::set<uint32_t> colours(w.pixels.begin(), w.pixels.end());
    EXPECT_GT(colours.size(), 10u);  // not blank: panels, fields, buttons, texts

    const std::string headlessPng = dir / "headless.png";
    ExpectAllOk(ShootSignIn(dir, headlessPng, true));
    Picture h = LoadPng(headlessPng);
    EXPECT_EQ(h.width, w.width);
    EXPECT_EQ(h.height, w.height);
    // Compared inside EXPECT_TRUE so that a mismatch does not print both lists of 1280 * 720 =
    // 921600 pixels.
    EXPECT_TRUE(h.pixels == w.pixels);  // one way of drawing, one picture
}

TEST(ClientWindow, WithoutADisplayTheClientSaysSoOnceAndRunsHeadless) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    TempDir dir;
    const std::string input = "screenshot " + (dir / "shot.png") + "\nscreenshot\nscreenshot " + (dir / "no/such/x.png") + "\nquit\n";
    ClientRun run = RunClient({"--data-dir", dir / "data"}, input, dir.str());
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    size_t at = run.stderrText.find("running headless");
    ASSERT_NE(at, std::string::npos) << run.stderrText;
    // The search goes on one character after the first hit, so any second notice would be found.
    EXPECT_EQ(run.stderrText.find("running headless", at + 1), std::string::npos);
    ASSERT_EQ(run.lines.size(), 4u);
    EXPECT_TRUE(json::parse(run.lines[0])["ok"].get<bool>()) << run.lines[0];
    EXPECT_EQ(LoadPng(dir / "shot.png").width, 1280);
    // A missing or unwritable file is refused with the reason, and the client goes on.
    EXPECT_EQ(json::parse(run.lines[1])["error"], "usage: screenshot FILE");
    EXPECT_NE(json::parse(run.lines[2])["error"].get<std::string>().find("no/such/x.png"), std::string::npos);
    EXPECT_TRUE(json::parse(run.lines[3])["ok"].get<bool>());
}

}  // namespace
