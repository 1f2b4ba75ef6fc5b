/*
 * Checks that each setting reaches the engine, the preferences and the look of its buttons, both
 * when a button is tapped and when stored codes are loaded. SetUp builds the shell, opens the
 * settings window and gives the engine values that no setting uses, so an applied value can be
 * told from an untouched one. An Applied record then lists only what should change, and
 * ExpectApplied checks the rest against those starting values. Stored codes are table positions
 * and not engine values; code 0 is the default of each setting. Tests with several cases call
 * SetUp again for each.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ShellFixture.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/TargetFrameRate.h"
#include "engine/services/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"

using engine::LightShadows;
using engine::Prefs;
using engine::QualitySettings;
using engine::TargetFrameRate;

namespace {

const std::vector<std::string> kGraphicButtons = {"buttonGraphicLow", "buttonGraphicMedium", "buttonGraphicHigh",
                                                  "buttonGraphicUltra"};
const std::vector<std::string> kShadowButtons = {"buttonShadowOn", "buttonShadowOff"};
const std::vector<std::string> kFpsButtons = {"buttonFPS30", "buttonFPS60", "buttonFPS144"};
const std::vector<std::string> kPropsButtons = {"buttonPropsFew", "buttonPropsNormal", "buttonPropsMany"};
const std::vector<std::string> kSoundButtons = {"buttonSoundOn", "buttonSoundOff"};

// What the engine and the game hold after a setting was applied; -1 where the setting leaves it.
struct Applied {
    int quality = -1;
    int shadows = -1;  // LightShadows as int
    int vSync = -1;
    int frameRate = -1;
    int sound = -1;  // globalSound as 0/1
};

// A value the engine holds before each case, so that an applied value shows as a change.
constexpr int kUntouchedQuality = 7;
// None of these starting values is ever an expected result: the settings give quality 0 to 3,
// vSync 1 or 2, a frame rate of 60 and a queue of -1.
constexpr int kUntouchedVSync = 4;
constexpr int kUntouchedFrameRate = 25;
constexpr int kUntouchedQueue = 3;

class SettingsTest : public ShellTest {
protected:
    // Some tests call this again for a fresh scene in each case. It does not touch the
    // preferences, so keys written by an earlier case are still there.
    void SetUp() override {
        Build();
        // Opens the window with its game tabs, so that the buttons can take a click.
        settings().SelectSettingsInGame();
        // Set after the shell is built, so nothing done while building can overwrite these values.
        QualitySettings::SetQualityLevel(kUntouchedQuality);
        QualitySettings::SetVSyncCount(kUntouchedVSync);
        QualitySettings::SetMaxQueuedFrames(kUntouchedQueue);
        TargetFrameRate::Set(kUntouchedFrameRate);
        // Hard is the sun's untouched mode, as the shadow buttons give only Soft or None.
        settings().sun->shadows = LightShadows::Hard;
    }

    // Sprite and color must both match. A button with only one of them switched counts as neither
    // pressed nor unpressed, and fails in either role.
    bool Pressed(const std::string& name) {
        auto* image = Named(name)->GetComponent<engine::Image>();
        return image->sprite == settings().pressedSprite && image->color == settings().pressedColor;
    }
    bool Unpressed(const std::string& name) {
        auto* image = Named(name)->GetComponent<engine::Image>();
        return image->sprite == settings().unpressedSprite && image->color == settings().unpressedColor;
    }
    // Exactly `chosen` of `group` looks pressed.
    void ExpectPressed(const std::vector<std::string>& group, const std::string& chosen) {
        for (const std::string& name : group)
            EXPECT_TRUE(name == chosen ? Pressed(name) : Unpressed(name)) << name;
    }
    // A field left at -1 means the engine must still hold its starting value: quality -1 expects
    // 7, and shadows -1 expects Hard. Sound has no such starting value, so -1 leaves it unchecked.
    // Shadows are skipped when there is no sun.
    void ExpectApplied(const Applied& a) {
        EXPECT_EQ(QualitySettings::GetQualityLevel(), a.quality < 0 ? kUntouchedQuality : a.quality);
        if (const engine::Light* sun = settings().sun.get()) {
            EXPECT_EQ(static_cast<int>(sun->shadows), a.shadows < 0 ? static_cast<int>(LightShadows::Hard) : a.shadows);
        }
        EXPECT_EQ(QualitySettings::vSyncCount(), a.vSync < 0 ? kUntouchedVSync : a.vSync);
        EXPECT_EQ(TargetFrameRate::Get(), a.frameRate < 0 ? kUntouchedFrameRate : a.frameRate);
        // The queue length has no field of its own because it changes together with the frame
        // rate: -1 when a rate is applied, otherwise still 3.
        EXPECT_EQ(QualitySettings::maxQueuedFrames(), a.frameRate < 0 ? kUntouchedQueue : -1);  // 0 asks for the default
        if (a.sound >= 0) {
            EXPECT_EQ(settings().globalSound, a.sound == 1);
        }
    }
};

// The modes as plain integers, to fit the shadows field, where -1 has to mean untouched.
const int kSoft = static_cast<int>(LightShadows::Soft);
const int kNone = static_cast<int>(LightShadows::None);

struct ButtonCase {
    std::string button;
    // Points at one of the button lists above, which live for the whole run.
    const std::vector<std::string>* group;
    std::string key;
    int code;
    Applied applied;
};

}  // namespace

TEST_F(SettingsTest, EachButtonAppliesItsValueStoresItsCodeAndPressesItself) {
    // Codes do not follow the order of strength: High is code 0 with quality 2, Ultra 1 with 3,
    // Medium 2 with 1, and Low 3 with 0. The 30 fps button keeps the rate at 60 and waits for two
    // vertical syncs, which halves it on a 60 Hz screen. The props cases have an empty record,
    // since they leave the engine values alone.
    const std::vector<ButtonCase> cases = {
        {"buttonGraphicHigh", &kGraphicButtons, "setting_graphic", 0, {.quality = 2}},
        {"buttonGraphicUltra", &kGraphicButtons, "setting_graphic", 1, {.quality = 3}},
        {"buttonGraphicMedium", &kGraphicButtons, "setting_graphic", 2, {.quality = 1}},
        {"buttonGraphicLow", &kGraphicButtons, "setting_graphic", 3, {.quality = 0, .sound = 1}},
        {"buttonShadowOn", &kShadowButtons, "setting_shadow", 0, {.shadows = kSoft}},
        {"buttonShadowOff", &kShadowButtons, "setting_shadow", 1, {.shadows = kNone}},
        {"buttonFPS60", &kFpsButtons, "setting_fps", 0, {.vSync = 1, .frameRate = 60}},
        {"buttonFPS30", &kFpsButtons, "setting_fps", 1, {.vSync = 2, .frameRate = 60}},
        {"buttonFPS144", &kFpsButtons, "setting_fps", 2, {.vSync = 1, .frameRate = 60}},
        {"buttonPropsNormal", &kPropsButtons, "setting_props", 0, {}},
        {"buttonPropsFew", &kPropsButtons, "setting_props", 1, {}},
        {"buttonPropsMany", &kPropsButtons, "setting_props", 2, {}},
        {"buttonSoundOn", &kSoundButtons, "setting_sound", 0, {.sound = 1}},
        {"buttonSoundOff", &kSoundButtons, "setting_sound", 1, {.sound = 0}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        SetUp();
        // No button stores 99, so the code found at the end must have been written by this tap.
        Prefs::SetInt(c.key, 99);
        Tap(c.button);
        ExpectApplied(c.applied);
        ExpectPressed(*c.group, c.button);
        EXPECT_EQ(Prefs::GetInt(c.key), c.code);
    }
}

TEST_F(SettingsTest, TheChosenCodeIsSavedToTheFile) {
    Tap("buttonGraphicUltra");
    Tap("buttonFPS144");
    EXPECT_EQ(StoredInt("setting_graphic"), 1);
    // StoredInt closed the process store, so it is opened again before the second key is read.
    Prefs::Open(dir.str());
    EXPECT_EQ(StoredInt("setting_fps"), 2);
}

TEST_F(SettingsTest, LowGraphicsWhileSoundIsOffSwitchesSoundOn) {
    Tap("buttonSoundOff");
    // Sound must really be off here, or the switch to on below would prove nothing.
    ASSERT_FALSE(settings().globalSound);
    Tap("buttonGraphicLow");
    EXPECT_TRUE(settings().globalSound);
    ExpectPressed(kSoundButtons, "buttonSoundOn");
    // Sound code 0 means on: tapping Low changed the stored sound choice from 1 to 0 as well as
    // the live value.
    EXPECT_EQ(Prefs::GetInt("setting_sound"), 0);
    EXPECT_EQ(Prefs::GetInt("setting_graphic"), 3);
}

TEST_F(SettingsTest, FrameCode144GivesTheEngineValuesOfCode0) {
    Tap("buttonFPS144");
    const int vSync = QualitySettings::vSyncCount(), rate = TargetFrameRate::Get(), queue = QualitySettings::maxQueuedFrames();
    // Puts the untouched engine values back; otherwise the 60 fps button could do nothing and the
    // values left by the 144 button would still match.
    SetUp();
    Tap("buttonFPS60");
    EXPECT_EQ(QualitySettings::vSyncCount(), vSync);
    EXPECT_EQ(TargetFrameRate::Get(), rate);
    EXPECT_EQ(QualitySettings::maxQueuedFrames(), queue);
}

namespace {
struct StoredCase {
    std::string name;
    // Stored codes, not engine values: graphic 1 leads to quality 3, and sound 1 means off.
    int graphic, shadow, fps, props, sound;
    Applied applied;
    std::vector<std::string> pressed;  // one of each group that the load touched
};
}  // namespace

TEST_F(SettingsTest, LoadSettingsAppliesAndStoresWhatWasStored) {
    const std::vector<StoredCase> cases = {
        {"ultra, no shadows, 30 fps, many props, sound off", 1, 1, 1, 2, 1,
         {.quality = 3, .shadows = kNone, .vSync = 2, .frameRate = 60, .sound = 0},
         {"buttonGraphicUltra", "buttonShadowOff", "buttonFPS30", "buttonPropsMany", "buttonSoundOff"}},
        {"medium, shadows, 144 fps, few props, sound on", 2, 0, 2, 1, 0,
         {.quality = 1, .shadows = kSoft, .vSync = 1, .frameRate = 60, .sound = 1},
         {"buttonGraphicMedium", "buttonShadowOn", "buttonFPS144", "buttonPropsFew", "buttonSoundOn"}},
        // Low graphics switches sound on, but the stored sound-off comes after it.
        {"low graphics with sound off", 3, 0, 0, 0, 1,
         {.quality = 0, .shadows = kSoft, .vSync = 1, .frameRate = 60, .sound = 0},
         {"buttonGraphicLow", "buttonSoundOff"}},
    };
    for (const StoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // All five keys are written in each case, so nothing stored by the case before has a say.
        Prefs::SetInt("setting_graphic", c.graphic);
        Prefs::SetInt("setting_shadow", c.shadow);
        Prefs::SetInt("setting_fps", c.fps);
        Prefs::SetInt("setting_props", c.props);
        Prefs::SetInt("setting_sound", c.sound);
        settings().LoadSettings();
        ExpectApplied(c.applied);
        for (const std::string& name : c.pressed) EXPECT_TRUE(Pressed(name)) << name;
        EXPECT_EQ(Prefs::GetInt("setting_graphic"), c.graphic);
        EXPECT_EQ(Prefs::GetInt("setting_shadow"), c.shadow);
        EXPECT_EQ(Prefs::GetInt("setting_fps"), c.fps);
        EXPECT_EQ(Prefs::GetInt("setting_props"), c.props);
        // In the low graphics case this must still be 1. Tapping Low stores sound as on, but
        // loading has to end with the code that was stored.
        EXPECT_EQ(Prefs::GetInt("setting_sound"), c.sound);
    }
}

TEST_F(SettingsTest, AnEmptyStoreLoadsTheDefaultsAndWritesThemAll) {
    // Starts with sound off, so that the default of on shows as a change.
    settings().globalSound = false;
    settings().LoadSettings();
    // These are the results of code 0 in every group, the same as tapping High, shadows on, 60 fps
    // and sound on.
    ExpectApplied({.quality = 2, .shadows = kSoft, .vSync = 1, .frameRate = 60, .sound = 1});
    for (const char* key : {"setting_graphic", "setting_shadow", "setting_fps", "setting_props", "setting_sound"}) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(StoredInt(key), 0) << key;
        // StoredInt left the process store closed, and the next round's HasKey needs it open.
        Prefs::Open(dir.str());
    }
}

TEST_F(SettingsTest, ACodeOutsideTheTableLeavesThatSettingAndItsKeyAsTheyAre) {
    for (const char* key : {"setting_graphic", "setting_shadow", "setting_fps", "setting_props", "setting_sound"}) {
        SCOPED_TRACE(key);
        // The scene is new but the store is not, so keys from earlier rounds still hold 7 and go
        // on being ignored. With the graphic code at 7, Low graphics cannot switch sound on in the
        // last round.
        SetUp();
        settings().globalSound = false;
        Prefs::SetInt(key, 7);
        settings().LoadSettings();
        EXPECT_EQ(Prefs::GetInt(key), 7);
        const std::string k = key;
        if (k == "setting_graphic") {
            EXPECT_EQ(QualitySettings::GetQualityLevel(), kUntouchedQuality);
            for (const std::string& name : kGraphicButtons) EXPECT_FALSE(Pressed(name)) << name;
        }
        if (k == "setting_shadow") {
            EXPECT_EQ(settings().sun->shadows, LightShadows::Hard);
        }
        if (k == "setting_fps") {
            EXPECT_EQ(QualitySettings::vSyncCount(), kUntouchedVSync);
            EXPECT_EQ(TargetFrameRate::Get(), kUntouchedFrameRate);
        }
        if (k == "setting_sound") {
            EXPECT_FALSE(settings().globalSound);
        }
    }
}

TEST_F(SettingsTest, AStoreThatCannotBeReadFallsBackToTheLowSettings) {
    // Logging goes into the test's own directory, so the message can be read back at the end.
    engine::Log::Init(dir.str(), engine::Log::Level::Debug);
    // This code and the sound code are valid choices other than the default. Finding both at 0
    // afterwards shows that one damaged value replaces all the settings, not just its own.
    Prefs::SetInt("setting_graphic", 1);
    Prefs::SetString("setting_fps", "fast");  // not a whole number: the store is damaged
    Prefs::SetInt("setting_sound", 1);
    settings().globalSound = false;
    settings().LoadSettings();
    engine::Log::Init("");

    // The fallback is code 0 for each setting, which for graphics is the High button with quality
    // 2.
    ExpectApplied({.quality = 2, .shadows = kSoft, .vSync = 1, .frameRate = 60, .sound = 1});
    ExpectPressed(kGraphicButtons, "buttonGraphicHigh");
    ExpectPressed(kPropsButtons, "buttonPropsNormal");
    ExpectPressed(kShadowButtons, "buttonShadowOn");
    ExpectPressed(kSoundButtons, "buttonSoundOn");
    ExpectPressed(kFpsButtons, "buttonFPS60");
    for (const char* key : {"setting_graphic", "setting_shadow", "setting_fps", "setting_props", "setting_sound"})
        EXPECT_EQ(Prefs::GetInt(key, -1), 0) << key;

    std::ifstream in(dir.file("client.log"));
    // The extra parentheses around the first argument keep the line from being read as a function
    // declaration.
    const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(std::string("При загрузке настроек произошла ошибка, загруженны минимальные настройки")), std::string::npos) << log;
}

TEST_F(SettingsTest, SettingsWithoutASunStillApplyTheRest) {
    engine::Destroy(Named("Sun"));
    // The reference reads as empty straight after the object is destroyed, with no frame in
    // between.
    ASSERT_FALSE(settings().sun);
    settings().LoadSettings();
    ExpectApplied({.quality = 2, .shadows = -1, .vSync = 1, .frameRate = 60, .sound = 1});
    // The shadow code is stored even though there was no light to apply it to.
    EXPECT_EQ(Prefs::GetInt("setting_shadow", -1), 0);
}

TEST_F(SettingsTest, TheWindowFromTheMenuHidesTheGameTabsAndFromTheGameShowsThem) {
    // SetUp left the window open, so it is closed first to make the opening visible.
    settings().moduleSettings->SetActive(false);
    settings().SelectSettingsInMenu();
    EXPECT_TRUE(settings().moduleSettings->activeSelf());
    EXPECT_FALSE(settings().buttonProfile->activeSelf());
    EXPECT_FALSE(settings().buttonAssistant->activeSelf());
    Tap("buttonCloseSettings");
    EXPECT_FALSE(settings().moduleSettings->activeSelf());
    settings().SelectSettingsInGame();
    EXPECT_TRUE(settings().moduleSettings->activeSelf());
    EXPECT_TRUE(settings().buttonProfile->activeSelf());
    EXPECT_TRUE(settings().buttonAssistant->activeSelf());
}

TEST_F(SettingsTest, EachTabShowsExactlyItsPanel) {
    // The settings tab comes last, so its panel has to come back after another one was shown.
    const std::vector<std::pair<std::string, std::string>> tabs = {
        {"tabLanguage", "panelLanguage"}, {"buttonProfile", "panelProfile"}, {"buttonAssistant", "panelUtility"},
        {"tabNews", "panelNews"},         {"tabFAQ", "panelFAQ"},           {"tabSettings", "panelSettings"},
    };
    for (const auto& [tab, panel] : tabs) {
        SCOPED_TRACE(tab);
        Tap(tab);
        // All six panels are looked up after every tap, inactive ones included, so a panel left
        // open is noticed as well as one that did not open.
        for (const auto& [otherTab, other] : tabs) EXPECT_EQ(Named(other)->activeSelf(), other == panel) << other;
    }
}

TEST_F(SettingsTest, TheLanguageButtonsSetTheLanguageAndStoreIt) {
    // Brings up the language panel, so that its buttons can take the taps.
    Tap("tabLanguage");
    // Russian is the starting language, so it is tried last, when choosing it is a real change.
    const std::vector<std::tuple<std::string, Language, std::string>> cases = {
        {"buttonLanguageEN", Language::en, "en"}, {"buttonLanguagePT", Language::pt, "pt"},
        {"buttonLanguageRU", Language::ru, "ru"}};
    for (const auto& [button, language, stored] : cases) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_EQ(settings().language, language);
        EXPECT_EQ(Prefs::GetString("settings_language"), stored);
    }
}
