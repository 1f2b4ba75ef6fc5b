/*
 * Applies the player's settings and keeps them in the preferences. A choice restyles its button
 * group, changes the engine or a field where there is something to change, and stores an integer
 * code. LoadSettings replays the stored codes through the same methods, so restoring also updates
 * the buttons and writes the codes again. The language takes its own path: it is stored as text,
 * and LocalizationData re-texts the interface.
 */
#include "shell/ManagerSettings.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "engine/render/QualitySettings.h"
#include "engine/render/TargetFrameRate.h"
#include "engine/services/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "shell/LocalizationData.h"
#include "shell/SettingsTexts.h"
#include "state/EnumText.h"

using engine::Prefs;
using T = SettingsTexts;
using C = SettingCodes;

namespace {

// Saves at once, so a choice does not depend on a later save.
void Store(std::string_view key, int code) {
    Prefs::SetInt(std::string(key), code);
    Prefs::Save();
}

// The stored code of a setting; a value kept as anything but a whole number is a store that
// cannot be read.
int ReadCode(std::string_view name) {
    const std::string key(name);
    // A key that was never stored reads as 0 and is not an error.
    if (!Prefs::HasKey(key)) return 0;
    // An integer reads the same whatever the default; another kind reads as the default.
    const int code = Prefs::GetInt(key, 0);
    // A stored 3 reads as 3 both times and passes; a stored text reads as 0 and then 1, and the
    // mismatch throws.
    if (code != Prefs::GetInt(key, 1)) throw std::runtime_error(key + " does not hold a whole number");
    return code;
}

// Shared by all three frame-rate choices, which differ at most in their vertical sync count.
constexpr int kFrameRate = 60;

}  // namespace

void ManagerSettings::Awake() { instance = this; }

// Gives the chosen button the pressed look and the rest of its group the unpressed one. The chosen
// button must be in the group itself, or none will look pressed. Unbound buttons and buttons
// without an image are skipped.
void ManagerSettings::Restyle(const engine::Ref<engine::Button>& chosen,
                              std::initializer_list<engine::Ref<engine::Button>> group) {
    for (const auto& button : group) {
        if (!button) continue;
        engine::Image* image = button->GetComponent<engine::Image>();
        if (!image) continue;
        const bool pressed = button == chosen;
        image->sprite = pressed ? pressedSprite : unpressedSprite;
        image->color = pressed ? pressedColor : unpressedColor;
    }
}

// Without a sun this only logs; the callers still store the code, so the choice is kept for the
// next load.
void ManagerSettings::ApplyShadows(engine::LightShadows mode) {
    if (engine::Light* light = sun.get())
        light->shadows = mode;
    else
        engine::Log::Debug("settings: no sun to set the shadows of");
}

// The count is the number of screen refreshes each frame lasts: on a 60 Hz display, 2 gives 30
// frames a second and 1 gives 60.
void ManagerSettings::ApplyFrameRate(int vSyncCount) {
    engine::QualitySettings::SetVSyncCount(vSyncCount);
    engine::TargetFrameRate::Set(kFrameRate);
    engine::QualitySettings::SetMaxQueuedFrames(0);
}

void ManagerSettings::ChangeGraphicLow() {
    Restyle(buttonGraphicLow, {buttonGraphicLow, buttonGraphicMedium, buttonGraphicHigh, buttonGraphicUltra});
    engine::QualitySettings::SetQualityLevel(QualityLevels::kLow);
    // Low is the one quality level that touches sound: this also restyles the sound buttons and
    // stores sound-on over a stored sound-off.
    ChangeSoundOn();
    Store(T::kSettingGraphic, C::kGraphicLow);
}

void ManagerSettings::ChangeGraphicMedium() {
    Restyle(buttonGraphicMedium, {buttonGraphicLow, buttonGraphicMedium, buttonGraphicHigh, buttonGraphicUltra});
    engine::QualitySettings::SetQualityLevel(QualityLevels::kMedium);
    Store(T::kSettingGraphic, C::kGraphicMedium);
}

void ManagerSettings::ChangeGraphicHigh() {
    Restyle(buttonGraphicHigh, {buttonGraphicLow, buttonGraphicMedium, buttonGraphicHigh, buttonGraphicUltra});
    engine::QualitySettings::SetQualityLevel(QualityLevels::kHigh);
    Store(T::kSettingGraphic, C::kGraphicHigh);
}

void ManagerSettings::ChangeGraphicUltra() {
    Restyle(buttonGraphicUltra, {buttonGraphicLow, buttonGraphicMedium, buttonGraphicHigh, buttonGraphicUltra});
    engine::QualitySettings::SetQualityLevel(QualityLevels::kUltra);
    Store(T::kSettingGraphic, C::kGraphicUltra);
}

void ManagerSettings::ChangeShadowOn() {
    Restyle(buttonShadowOn, {buttonShadowOn, buttonShadowOff});
    // On means soft shadows; hard ones are not offered by these buttons.
    ApplyShadows(engine::LightShadows::Soft);
    Store(T::kSettingShadow, C::kShadowOn);
}

void ManagerSettings::ChangeShadowOff() {
    Restyle(buttonShadowOff, {buttonShadowOn, buttonShadowOff});
    ApplyShadows(engine::LightShadows::None);
    Store(T::kSettingShadow, C::kShadowOff);
}

void ManagerSettings::ChangeFPS30() {
    Restyle(buttonFPS30, {buttonFPS30, buttonFPS60, buttonFPS144});
    ApplyFrameRate(2);
    Store(T::kSettingFps, C::kFps30);
}

void ManagerSettings::ChangeFPS60() {
    Restyle(buttonFPS60, {buttonFPS30, buttonFPS60, buttonFPS144});
    ApplyFrameRate(1);
    Store(T::kSettingFps, C::kFps60);
}

void ManagerSettings::ChangeFPS144() {
    Restyle(buttonFPS144, {buttonFPS30, buttonFPS60, buttonFPS144});
    ApplyFrameRate(1);  // the same engine values as 60: only the stored code and the button differ
    Store(T::kSettingFps, C::kFps144);
}

// Props take effect when the map tiles load their prop layers; here the code is only stored.
void ManagerSettings::ChangePropsLow() {
    Restyle(buttonPropsFew, {buttonPropsFew, buttonPropsNormal, buttonPropsMany});
    Store(T::kSettingProps, C::kPropsFew);
}

void ManagerSettings::ChangePropsNormal() {
    Restyle(buttonPropsNormal, {buttonPropsFew, buttonPropsNormal, buttonPropsMany});
    Store(T::kSettingProps, C::kPropsNormal);
}

// High here goes with the button and the code called Many, as Low does with Few.
void ManagerSettings::ChangePropsHigh() {
    Restyle(buttonPropsMany, {buttonPropsFew, buttonPropsNormal, buttonPropsMany});
    Store(T::kSettingProps, C::kPropsMany);
}

void ManagerSettings::ChangeSoundOn() {
    Restyle(buttonSoundOn, {buttonSoundOn, buttonSoundOff});
    globalSound = true;
    Store(T::kSettingSound, C::kSoundOn);
}

// AudioChannel tests this flag only when a clip is about to start, so a clip already playing on a
// channel is not stopped by it.
void ManagerSettings::ChangeSoundOff() {
    Restyle(buttonSoundOff, {buttonSoundOn, buttonSoundOff});
    globalSound = false;
    Store(T::kSettingSound, C::kSoundOff);
}

// Each recognised code runs its Change method, exactly as if the player had pressed the button. An
// unreadable value ends in the fallback set instead.
void ManagerSettings::LoadSettings() {
    try {
        // All five first: sound comes last, so a stored Low graphics (which switches sound on)
        // does not override a stored sound-off.
        const int graphic = ReadCode(T::kSettingGraphic);
        const int shadow = ReadCode(T::kSettingShadow);
        const int fps = ReadCode(T::kSettingFps);
        const int props = ReadCode(T::kSettingProps);
        // With Low graphics and sound-off stored, the graphics switch writes sound-on to the
        // preferences, but this copy still holds the off code and the last switch puts it back.
        const int sound = ReadCode(T::kSettingSound);

        switch (graphic) {
            case C::kGraphicHigh: ChangeGraphicHigh(); break;
            case C::kGraphicUltra: ChangeGraphicUltra(); break;
            case C::kGraphicMedium: ChangeGraphicMedium(); break;
            case C::kGraphicLow: ChangeGraphicLow(); break;
            // A code that matches no case leaves the current setting alone and stores nothing; the
            // other switches do the same.
            default: break;
        }
        switch (shadow) {
            case C::kShadowOn: ChangeShadowOn(); break;
            case C::kShadowOff: ChangeShadowOff(); break;
            default: break;
        }
        switch (fps) {
            case C::kFps60: ChangeFPS60(); break;
            case C::kFps144: ChangeFPS144(); break;
            case C::kFps30: ChangeFPS30(); break;
            default: break;
        }
        switch (props) {
            case C::kPropsNormal: ChangePropsNormal(); break;
            case C::kPropsMany: ChangePropsHigh(); break;
            case C::kPropsFew: ChangePropsLow(); break;
            default: break;
        }
        switch (sound) {
            case C::kSoundOff: ChangeSoundOff(); break;
            case C::kSoundOn: ChangeSoundOn(); break;
            default: break;
        }
    } catch (const std::exception& e) {
        engine::Log::Debug("{} ({})", T::kLoadFailed, e.what());
        // Overwrites all five codes, including those that were readable, so the next load finds
        // whole numbers again.
        SetLowSettings();
    }
}

// Applies High graphics, normal props, shadows on, sound on and the 60 choice, not the Low level.
// Each call also stores its code.
void ManagerSettings::SetLowSettings() {
    ChangeGraphicHigh();
    ChangePropsNormal();
    ChangeShadowOn();
    ChangeSoundOn();
    ChangeFPS60();
}

void ManagerSettings::SelectLanguageRU() { ChooseLanguage(Language::ru); }
void ManagerSettings::SelectLanguageEN() { ChooseLanguage(Language::en); }
void ManagerSettings::SelectLanguagePT() { ChooseLanguage(Language::pt); }

void ManagerSettings::ChooseLanguage(Language chosen) {
    // Set before the re-text, because ChangeLanguage reads the language from this object; in the
    // other order the interface would show the previous one.
    language = chosen;
    if (LocalizationData* texts = LocalizationData::instance.get())
        texts->ChangeLanguage();
    else
        engine::Log::Debug("settings: no localization to re-text the interface");
    // Stored even when there is no localization to re-text, so the choice is not lost.
    Prefs::SetString(std::string(T::kSettingsLanguage), EnumText(chosen));
    Prefs::Save();
}

// Opens the settings with the assistant and profile buttons hidden; SelectSettingsInGame shows
// both. Neither changes which panel is selected inside.
void ManagerSettings::SelectSettingsInMenu() {
    if (buttonAssistant) buttonAssistant->SetActive(false);
    if (buttonProfile) buttonProfile->SetActive(false);
    if (moduleSettings) moduleSettings->SetActive(true);
}

void ManagerSettings::SelectSettingsInGame() {
    if (buttonAssistant) buttonAssistant->SetActive(true);
    if (buttonProfile) buttonProfile->SetActive(true);
    if (moduleSettings) moduleSettings->SetActive(true);
}

// Shows one panel and hides the others in the list. Unbound panels are skipped, and if the
// requested one is unbound, every bound panel is hidden. A new panel has to be added to this list,
// or it stays visible beside the others.
void ManagerSettings::ShowOnlyPanel(const engine::Ref<engine::GameObject>& shown) {
    for (const auto* panel : {&panelSettings, &panelLanguage, &panelProfile, &panelUtility, &panelNews, &panelFAQ})
        if (*panel) (*panel)->SetActive(*panel == shown);
}

// These selectors only switch the visible panel and store nothing, so the last open panel is not
// kept in the preferences.
void ManagerSettings::SelectSettings() { ShowOnlyPanel(panelSettings); }
void ManagerSettings::SelectLanguage() { ShowOnlyPanel(panelLanguage); }
void ManagerSettings::SelectProfile() { ShowOnlyPanel(panelProfile); }
void ManagerSettings::SelectUtility() { ShowOnlyPanel(panelUtility); }
void ManagerSettings::SelectNews() { ShowOnlyPanel(panelNews); }
void ManagerSettings::SelectFAQ() { ShowOnlyPanel(panelFAQ); }
