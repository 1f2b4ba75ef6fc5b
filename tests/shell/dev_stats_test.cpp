/*
 * Feeds a frame counter overlay with frames of chosen length and checks the text it shows. The
 * fixture builds the overlay with its two text fields by hand, and the tests step the scene
 * themselves, so game time moves only as they say. Time is process-wide and is therefore reset
 * before and after each test.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "shell/DevStats.h"

namespace {

class DevStatsTest : public ::testing::Test {
protected:
    DevStatsTest() {
        engine::Time::Reset();
        engine::GameObject* overlay = scene.CreateObject("DevStats");
        stats = overlay->AddComponent<DevStats>();
        stats->txtFPS = scene.CreateObject("txtFPS", overlay->transform())->AddComponent<engine::Text>();
        stats->txtSceneLoad = scene.CreateObject("txtSceneLoad", overlay->transform())->AddComponent<engine::Text>();
    }
    ~DevStatsTest() override { engine::Time::Reset(); }

    // One second of game time in `frames` frames (powers of two, so the countdown lands on 0).
    void Second(int frames) {
        // With 4 frames each lasts 0.25 s, so the overlay should count 4 updates in that second.
        for (int i = 0; i < frames; ++i) scene.RunFrame(1.0f / static_cast<float>(frames));
    }
    static std::string Reading(int n, int min, int max) {
        return "Update Frames: " + std::to_string(n) + "\nmin: " + std::to_string(min) + "\nmax: " + std::to_string(max);
    }

    // Owns the overlay, so the stats pointer below is valid only as long as this scene.
    engine::Scene scene;
    DevStats* stats = nullptr;
};

}  // namespace

TEST_F(DevStatsTest, ShowsTheDeviceFactsOnceItStarts) {
    scene.RunFrame(0.01f);
    const std::string& facts = stats->txtSceneLoad->text;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(facts.rfind("CON: ", 0), 0u) << facts;
    for (const char* line : {"\nCPU: ", "\nTHREAD: ", "\nRGPU: ", "\nRCPU: ", "\nOS: "})
        EXPECT_NE(facts.find(line), std::string::npos) << line;
    // A single frame of 0.01 s is too short for a reading, so the minimum still has its starting
    // value and the frame text is blank.
    EXPECT_EQ(stats->minFrame, 2000);
    EXPECT_EQ(stats->txtFPS->text, "");
}

TEST_F(DevStatsTest, ReadsEverySecondAndForgetsTheStartUpExtremesAfterTheSeventhReading) {
    struct Step {
        int frames;
        std::string shown;
    };
    // The extremes build up over the readings: counts 4, 8 and 2 give min 2 and max 8, then 16
    // lifts the max. After the eighth reading starts afresh with 8, the ninth brings the min down
    // to 2 while the max stays 8.
    const std::vector<Step> seconds = {
        {4, Reading(4, 4, 4)},   {8, Reading(8, 4, 8)},   {2, Reading(2, 2, 8)},  {16, Reading(16, 2, 16)},
        {4, Reading(4, 2, 16)},  {4, Reading(4, 2, 16)},
        {4, Reading(4, 2, 16)},  // the seventh still shows the start-up extremes
        {8, Reading(8, 8, 8)},   // the eighth: both extremes are its own count
        {2, Reading(2, 2, 8)},   {16, Reading(16, 2, 16)},
    };
    for (size_t i = 0; i < seconds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        Second(seconds[i].frames);
        EXPECT_EQ(stats->txtFPS->text, seconds[i].shown);
        // The stored frame number catches up at each reading, so the next count starts from here.
        EXPECT_EQ(stats->FrameLast, engine::Time::frameCount());
        EXPECT_FLOAT_EQ(stats->cd, 1.0f);
    }
    // Ten readings were made: seven up to the reset of the extremes, and three more counted on
    // from -100000.
    EXPECT_EQ(stats->cdFrame, -100000 + 3);
}

TEST_F(DevStatsTest, TheOvershootOfALongFrameIsDropped) {
    scene.RunFrame(1.7f);
    EXPECT_EQ(stats->txtFPS->text, Reading(1, 1, 1));
    // The countdown restarts at a full second; carrying over the extra 0.7 s would have left 0.3.
    EXPECT_FLOAT_EQ(stats->cd, 1.0f);
    scene.RunFrame(0.5f);
    EXPECT_EQ(stats->txtFPS->text, Reading(1, 1, 1));  // no reading yet: the 0.7 s over was not kept
}
