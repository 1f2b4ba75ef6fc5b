/*
 * Drives the shell scene's sound manager and reads the results from the log of plays, from the
 * clip and volume each channel remembers, and from the state of its audio source. SoundTest builds
 * a scene, runs one frame so the manager starts, then clears the log, so its tests count plays
 * from zero. Effects go to numbered channels, each with a source of its own, while the theme loops
 * on a separate main channel that effect stops and the sound setting leave alone. The log is
 * shared static state, so a test clears it again between steps it counts apart.
 */
#include <set>
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioLog.h"
#include "scene/ShellScene.h"
#include "shell/SoundChannel.h"
#include "shell/SoundClips.h"
#include "state/ItemData.h"

using engine::AudioLog;

namespace {

class SoundTest : public ShellTest {
protected:
    void SetUp() override {
        Build();
        Frame();  // the sound manager starts: it registers and plays the theme
        // Drops the theme's play, which the first frame logged. Otherwise the first effect would
        // be the second entry, and the checks for one play or an empty log would fail.
        AudioLog::Clear();
    }
    // The bare pointer does not keep the source alive, so fetch it again after another Build().
    // The cast turns a negative channel into a huge index; pass only real channels here.
    engine::AudioSource* Source(int channel) { return sound().channels.at(static_cast<size_t>(channel)).source.get(); }
};

// One row of the channel test. The expected name is kept apart from the handle, so a handle filled
// with the wrong asset shows up.
struct Effect {
    std::string clip;
    ManagerSound::Clip clipOf;
    int channel;
};

}  // namespace

TEST_F(SoundTest, EveryClipIsANamedAssetOfTheRegistry) {
    ManagerSound& s = sound();
    const std::vector<std::pair<std::string, const ManagerSound::Clip*>> singles = {
        {"authorizationAudioClip", &s.authorizationAudioClip}, {"buttonSound", &s.buttonSound},
        {"zeroSound", &s.zeroSound}, {"CounterAttackFootKickAudio", &s.CounterAttackFootKickAudio},
        {"achivementSound", &s.achivementSound}};
    for (const auto& [name, clip] : singles) {
        // ASSERT ends the test at an empty handle, before the next line reads through it; the
        // EXPECT lines let the remaining clips be checked.
        ASSERT_TRUE(*clip) << name;
        EXPECT_EQ((*clip)->name, name);
        EXPECT_EQ(engine::AssetRegistry::Default().audioClips.Find(name), *clip) << name;
    }
    std::set<std::string> names;
    for (const ManagerSound::Clip* clip :
         {&s.authorizationAudioClip, &s.selectCharacterAudioClip, &s.questGiveAudioClip, &s.questTakeAudioClip,
          &s.interactiveNpcAudioClip, &s.interactiveTakeLoot, &s.swordOnAudio, &s.swordOffAudio,
          &s.CounterAttackFootKickAudio, &s.activeBottle, &s.activeArrow, &s.repairItem, &s.repairItems, &s.saleItem,
          &s.saleItems, &s.buttonSound, &s.loadItemInformation, &s.openInventory, &s.openStorage, &s.openVendor,
          &s.openCraft, &s.openBarman, &s.moduleDeathSound, &s.reviveSound, &s.achivementSound, &s.zeroSound}) {
        ASSERT_TRUE(*clip);
        names.insert((*clip)->name);
    }
    for (const ManagerSound::Clips* list :
         {&s.fastAttackSwordAudioList, &s.slowAttackSwordAudioList, &s.supportWeaponAudioList,
          &s.lightArmorFootStepAudioList, &s.heavyArmorFootStepAudioList, &s.specialAnnounceAudioList,
          &s.blockAudioList, &s.fastAttackAudioList, &s.slowAttackAudioList, &s.swordLineAudioList, &s.rollAudioList,
          &s.deathAudioList, &s.bowAttackAudioList, &s.boltHitAudioList}) {
        ASSERT_FALSE(list->empty());
        for (const auto& clip : *list) {
            ASSERT_TRUE(clip);
            EXPECT_GT(clip->length, 0.0f);
            names.insert(clip->name);
        }
    }
    // The 26 single clips and the entries of the 14 lists share one set, where a repeated name
    // counts once, so the lists must add 19 names. Two members sharing a clip would leave 44, and
    // a clip added to a list means raising the number.
    EXPECT_EQ(names.size(), 45u);  // every clip its own
    EXPECT_EQ(s.blockAudioList[1]->name, "blockAudioList_1");
}

TEST_F(SoundTest, ABuiltAgainSceneGetsTheSameClips) {
    // Keeps the handle rather than the name: the second build must end up with the asset
    // registered the first time, not with a new one of equal name.
    const ManagerSound::Clip before = sound().buttonSound;
    content.items.push_back(std::make_shared<ItemData>());
    Build();
    Frame();
    EXPECT_EQ(sound().buttonSound, before);
}

TEST_F(SoundTest, AnItemsOwnTakeSoundIsRegisteredByItsName) {
    auto item = std::make_shared<ItemData>();
    item->takeSound = "sound_take_test_herb";
    content.items.push_back(item);
    Build();
    // No Frame() comes between Build() and this lookup, so the item's clip has to be registered
    // while the scene is built, before the new sound manager starts.
    engine::AudioClipHandle clip = engine::AssetRegistry::Default().audioClips.Find("sound_take_test_herb");
    ASSERT_TRUE(clip);
    // Registering a known name returns the existing clip, so items may share a sound; an empty
    // name yields an empty handle.
    EXPECT_EQ(RegisterNamedClip("sound_take_test_herb"), clip);
    EXPECT_FALSE(RegisterNamedClip(""));
}

TEST_F(SoundTest, AnEffectSoundsOnTheSourceOfItsChannelAtThatChannelsVolume) {
    ManagerSound& s = sound();
    // Set straight on the channel to show that the volume is read when an effect is played. The
    // last row uses channel 4, so the last logged play must carry 0.8.
    s.channels[4].volume = 0.8f;
    const std::vector<Effect> effects = {
        {"buttonSound", s.buttonSound, 0},        {"swordOnAudio", s.swordOnAudio, 2},
        {"blockAudioList_1", s.blockAudioList[1], 3}, {"achivementSound", s.achivementSound, 4},
    };
    for (const Effect& e : effects) {
        SCOPED_TRACE(e.clip);
        AudioLog::Clear();
        s.PlayEffect(e.clipOf, e.channel);
        ASSERT_EQ(AudioLog::plays().size(), 1u);
        const engine::AudioPlay& play = AudioLog::plays().back();
        EXPECT_EQ(play.objectName, "channel" + std::to_string(e.channel));
        EXPECT_EQ(play.source.get(), Source(e.channel));
        EXPECT_EQ(play.clip->name, e.clip);
        EXPECT_FALSE(play.loop);
        EXPECT_EQ(s.channels[static_cast<size_t>(e.channel)].clip, e.clipOf);
    }
    EXPECT_FLOAT_EQ(AudioLog::plays().back().volume, 0.8f);

    // Footsteps pass their own volume; the next plain effect there uses the channel's again.
    AudioLog::Clear();
    s.PlayEffect(s.lightArmorFootStepAudioList[0], SoundChannel::kFootsteps, 0.12f);
    s.PlayEffect(s.lightArmorFootStepAudioList[1], SoundChannel::kFootsteps);
    ASSERT_EQ(AudioLog::plays().size(), 2u);
    EXPECT_EQ(AudioLog::plays()[0].objectName, "channel1");
    EXPECT_FLOAT_EQ(AudioLog::plays()[0].volume, 0.12f);
    EXPECT_FLOAT_EQ(AudioLog::plays()[1].volume, 0.3f);
    EXPECT_FLOAT_EQ(s.channels[1].volume, 0.3f);
}

TEST_F(SoundTest, ANewEffectOnAChannelReplacesTheOnePlayingThereOthersOverlap) {
    ManagerSound& s = sound();
    s.PlayEffect(s.openInventory, 0);
    s.PlayEffect(s.buttonSound, 0);
    s.PlayEffect(s.achivementSound, 4);
    EXPECT_EQ(Source(0)->clip, s.buttonSound);
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_TRUE(Source(4)->isPlaying());
    // The first clip was longer than the second: had it not been stopped it would still sound.
    Frame(s.buttonSound->length + 0.01f);
    EXPECT_FALSE(Source(0)->isPlaying());
}

TEST_F(SoundTest, WithSoundOffEffectsPlayNothingButTheThemeAndPlayingEffectsGoOn) {
    ManagerSound& s = sound();
    // Started while sound is still on, so that channel 0 is already playing when the setting
    // changes.
    s.PlayEffect(s.moduleDeathSound, 0);
    settings().ChangeSoundOff();
    AudioLog::Clear();
    s.PlayEffect(s.buttonSound, 0);
    // The third argument picks the overload: a bool is the looping flag, a float the volume. Both
    // forms must respect the setting.
    s.PlayEffect(s.swordOnAudio, 2, true);
    s.PlayEffect(s.lightArmorFootStepAudioList[0], 1, 0.5f);
    EXPECT_TRUE(AudioLog::plays().empty());
    EXPECT_EQ(s.channels[0].clip, s.moduleDeathSound);  // the remembered clip stays
    // The clip is remembered only once the sound test has passed, so channel 2 has none although
    // its looping flag was set.
    EXPECT_FALSE(s.channels[2].clip);
    EXPECT_TRUE(Source(2)->loop);  // the looping flag is set before the sound test
    EXPECT_TRUE(Source(0)->isPlaying());
    EXPECT_TRUE(s.mainChannel.source->isPlaying());
}

// Uses the base fixture because SoundTest's SetUp() would already have started the manager and
// cleared the theme's play from the log.
TEST_F(ShellTest, TheThemePlaysAtStartEvenWithSoundOff) {
    Build(/*soundOn=*/false);
    EXPECT_FALSE(ManagerSound::instance);  // it registers when it starts
    Frame();
    ASSERT_TRUE(ManagerSound::instance);
    ManagerSound& s = *ManagerSound::instance;
    ASSERT_EQ(AudioLog::plays().size(), 1u);
    const engine::AudioPlay& theme = AudioLog::plays()[0];
    EXPECT_EQ(theme.objectName, "mainChannel");
    EXPECT_EQ(theme.clip, s.authorizationAudioClip);
    EXPECT_TRUE(theme.loop);
    EXPECT_FLOAT_EQ(s.mainChannel.source->volume(), s.mainChannel.volume);
    EXPECT_TRUE(s.mainChannel.source->isPlaying());
}

TEST_F(SoundTest, BadChannelsAndMissingClipsPlayNothing) {
    ManagerSound& s = sound();
    // Channels run from 0 to 4, so 5 is the first index past the end.
    for (int channel : {-1, 5, 100}) {
        s.PlayEffect(s.buttonSound, channel);
        s.PlayEffect(s.buttonSound, channel, 0.5f);
        s.PlayEffect(s.buttonSound, channel, true);
        s.StopEffect(channel);
    }
    s.PlayEffect(nullptr, 0);
    EXPECT_TRUE(AudioLog::plays().empty());
    // Channel 0 has had no valid effect in this test. Had a bad index been redirected to it, the
    // button sound would be remembered here.
    EXPECT_FALSE(s.channels[0].clip);

    s.channels[3].source = nullptr;  // a channel whose source is gone
    s.PlayEffect(s.buttonSound, 3);
    EXPECT_TRUE(AudioLog::plays().empty());
}

TEST_F(SoundTest, StopsReachTheEffectChannelsOnly) {
    ManagerSound& s = sound();
    // Gives each effect channel a playing clip first, so that a stop reaching too few or too many
    // of them would show.
    for (int channel = 0; channel < SoundChannel::kCount; ++channel) s.PlayEffect(s.achivementSound, channel);
    s.StopEffect(2);
    EXPECT_FALSE(Source(2)->isPlaying());
    EXPECT_TRUE(Source(3)->isPlaying());
    s.StopAllEffects();
    for (int channel = 0; channel < SoundChannel::kCount; ++channel) EXPECT_FALSE(Source(channel)->isPlaying());
    EXPECT_TRUE(s.mainChannel.source->isPlaying());
}

TEST_F(SoundTest, DelayedStartRestartsTheSourceAfterItsGameTime) {
    ManagerSound& s = sound();
    engine::AudioSource* source = Source(4);
    // DelayedStart receives only a source, so the clip it will play has to be set beforehand.
    source->clip = s.deathAudioList[0];
    s.StartRoutine(s.DelayedStart(0.5f, source));
    // At 60 frames a second, 0.5 s is 30 frames. Nothing may play within 29, and two more must
    // bring exactly one play, which leaves one frame of slack.
    for (int i = 0; i < 29; ++i) Frame();
    EXPECT_TRUE(AudioLog::plays().empty());
    Frame();
    Frame();
    ASSERT_EQ(AudioLog::plays().size(), 1u);
    EXPECT_EQ(AudioLog::plays()[0].objectName, "channel4");
}
