/*
 * Checks AudioSource through AudioLog, a global record of plays, so no sound has to be heard. The
 * log and Time are cleared around each test, and frames of 0.02 s move the game time that decides
 * when a clip ends.
 */
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Time::Reset();
        AudioLog::Clear();
        // The members below are already constructed when this body runs, so both the source and
        // the clip exist.
        source->clip = swordOn;
    }
    ~AudioSourceTest() override {
        AudioLog::Clear();
        Time::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.RunFrame(0.02f);
    }

    Scene scene;
    AudioClipHandle swordOn = std::make_shared<const AudioClip>(AudioClip{"sword_on", 0.5f});
    AudioClipHandle step = std::make_shared<const AudioClip>(AudioClip{"step", 0.2f});
    AudioSource* source = scene.CreateObject("Channel2")->AddComponent<AudioSource>();
};

}  // namespace

TEST_F(AudioSourceTest, PlaysAreRecordedWithSourceClipAndVolume) {
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(step, 0.5f);
    const auto& plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].source, source);
    EXPECT_EQ(plays[0].objectName, "Channel2");
    EXPECT_EQ(plays[0].clip, swordOn);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_EQ(plays[1].clip, step);
    // The one-shot's own volume is multiplied by the source's: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_TRUE(plays[1].oneShot);
    AudioLog::Clear();
    EXPECT_TRUE(AudioLog::plays().empty());
}

TEST_F(AudioSourceTest, ANonLoopingPlayEndsAfterItsLengthOfGameTime) {
    source->Play();
    // 24 frames are 0.48 s, just short of the clip's end.
    Frames(24);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);  // 25 frames of 0.02 s: the clip's 0.5 s
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    // Two seconds, four times the clip's length, so only looping can keep it playing.
    Frames(100);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());

    source->loop = false;
    source->PlayOneShot(step);
    EXPECT_TRUE(source->isPlaying());
    // Ten frames cover the 0.2 s of `step`; a one-shot also counts as playing until it ends.
    Frames(10);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    source->clip = swordOn;
    source->SetEnabled(false);
    source->Play();
    // Enabled again so that the inactive object is the only thing blocking the last attempt.
    source->SetEnabled(true);
    source->gameObject()->SetActive(false);
    source->PlayOneShot(step);
    EXPECT_TRUE(AudioLog::plays().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndVolumeStaysInRange) {
    // Looping rules out the clip simply ending, so the stop must come from the deactivation;
    // activating again does not resume it.
    source->loop = true;
    source->Play();
    source->gameObject()->SetActive(false);
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());

    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, TheLogOutlivesTheSource) {
    source->Play();
    Destroy(source->gameObject());
    Frames(1);
    ASSERT_EQ(AudioLog::plays().size(), 1u);
    // The record drops its pointer to the destroyed source but keeps the object's name, so old
    // entries stay readable.
    EXPECT_EQ(AudioLog::plays()[0].source, nullptr);
    EXPECT_EQ(AudioLog::plays()[0].objectName, "Channel2");
}
