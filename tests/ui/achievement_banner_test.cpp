/*
 * Plays achievement banners through the canvas's routine and samples them on both sides of each
 * moment that matters: unseen at 0.05 s, shown at 0.15 s and 2.35 s, gone at 2.45 s. Grant starts
 * the routine, RunFor moves time on, and the audio log tells how often the sound played.
 */
#include <string>

#include "GameSceneFixture.h"
#include "SoundPlays.h"
#include "engine/audio/AudioLog.h"
#include "engine/time/Time.h"
#include "shell/ManagerSound.h"
#include "state/AssetLookup.h"

class AchievementBanner : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
        engine::AudioLog::Clear();
    }
    // The scale is global and the last pass sets it to 0, which would freeze game time for later
    // tests.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    void Grant(const std::string& name) {
        canvas().StartRoutine(canvas().ShowAchivement(SpriteNamed("icon_" + name), name));
    }
    bool BannerShown() const { return canvas().moduleAchivement->activeSelf(); }
};

TEST_F(AchievementBanner, ItShowsAfterATenthOfASecondWithItsSoundAndGoesAtTwoPointFourInRealTime) {
    // At scale 0 game time stands still, so the same timings can hold only if the banner waits in
    // unscaled time.
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::AudioLog::Clear();
        engine::Time::SetTimeScale(scale);
        Grant("First");
        RunFor(0.05f);
        EXPECT_FALSE(BannerShown());
        RunFor(0.1f);
        ASSERT_TRUE(BannerShown());
        EXPECT_EQ(canvas().achivementName->text, "First");
        EXPECT_EQ(canvas().achivementIcon->sprite->name, "icon_First");
        EXPECT_EQ(PlaysOf(ManagerSound::instance->achivementSound, "channel4"), 1u);
        RunFor(2.2f);
        EXPECT_TRUE(BannerShown()) << "at 2.35 s";
        RunFor(0.1f);
        EXPECT_FALSE(BannerShown()) << "gone at 2.45 s";
    }
}

TEST_F(AchievementBanner, TwoOnOneTickShowTheSecondNameAndHideTogether) {
    Grant("One");
    Grant("Two");
    RunFor(0.15f);
    EXPECT_EQ(canvas().achivementName->text, "Two");
    EXPECT_EQ(PlaysOf(ManagerSound::instance->achivementSound, "channel4"), 2u);
    RunFor(2.2f);
    EXPECT_TRUE(BannerShown());
    RunFor(0.1f);
    EXPECT_FALSE(BannerShown());
}
