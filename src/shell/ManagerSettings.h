#pragma once

#include <initializer_list>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "state/Enumerations.h"

// The settings singleton: the five device settings (graphics, sun shadows, frame pacing, map props,
// sound effects) and the interface language, each kept as one preference, applied to the engine,
// and the settings window with its six panels. `language` and `globalSound` are read all over
// the game. Every Change and Select operation is bound to the window's button of that meaning.
class ManagerSettings : public engine::Component {
public:
    static inline engine::Ref<ManagerSettings> instance;

    bool globalShadow = false;  // nothing reads it
    bool globalSound = true;    // effects play only while true; configured with the scene
    Language language = Language::ru;

    // The look of the chosen button of a group and of the others.
    engine::Color pressedColor = engine::Color::white(), unpressedColor = engine::Color::white();
    engine::SpriteHandle pressedSprite, unpressedSprite;

    engine::Ref<engine::GameObject> moduleSettings;
    engine::Ref<engine::GameObject> panelSettings, panelLanguage, panelProfile, panelUtility, panelNews, panelFAQ;
    // Tabs shown only when the window is opened in the game.
    engine::Ref<engine::GameObject> buttonProfile, buttonAssistant;
    engine::Ref<engine::Button> buttonGraphicLow, buttonGraphicMedium, buttonGraphicHigh, buttonGraphicUltra;
    engine::Ref<engine::Button> buttonPropsFew, buttonPropsNormal, buttonPropsMany;
    engine::Ref<engine::Button> buttonShadowOn, buttonShadowOff;
    // The scene's sun, whose shadow mode the shadow setting sets.
    engine::Ref<engine::Light> sun;
    engine::Ref<engine::Button> buttonFPS30, buttonFPS60, buttonFPS144;
    engine::Ref<engine::Button> buttonSoundOn, buttonSoundOff;

    void Awake() override;

    // Each restyles its group, applies its engine value, stores its code and saves the store.
    void ChangeGraphicLow();  // then switches sound on, as ChangeSoundOn
    void ChangeGraphicMedium();
    void ChangeGraphicHigh();
    void ChangeGraphicUltra();
    void ChangeShadowOn();
    void ChangeShadowOff();
    void ChangeFPS30();
    void ChangeFPS60();
    void ChangeFPS144();
    void ChangePropsLow();
    void ChangePropsNormal();
    void ChangePropsHigh();
    void ChangeSoundOn();
    void ChangeSoundOff();

    // Reads the five stored codes, then applies each through its Change operation; a code outside
    // the table leaves that setting as it is. A store that cannot be read (a setting kept as
    // something other than a whole number) or an apply that fails falls back to SetLowSettings.
    void LoadSettings();
    // The code-0 value of every setting: high graphics, normal props, shadows on, sound on, 60 fps.
    void SetLowSettings();

    // Set `language`, re-text the registered interface texts and store "ru", "en" or "pt".
    void SelectLanguageRU();
    void SelectLanguageEN();
    void SelectLanguagePT();

    // Open the window from the menu (without the game-only tabs) or from the game (with them).
    void SelectSettingsInMenu();
    void SelectSettingsInGame();
    // Show one panel of the window and hide the other five.
    void SelectSettings();
    void SelectLanguage();
    void SelectProfile();
    void SelectUtility();
    void SelectNews();
    void SelectFAQ();

private:
    void ChooseLanguage(Language chosen);
    void Restyle(const engine::Ref<engine::Button>& chosen, std::initializer_list<engine::Ref<engine::Button>> group);
    void ApplyShadows(engine::LightShadows mode);
    void ApplyFrameRate(int vSyncCount);
    void ShowOnlyPanel(const engine::Ref<engine::GameObject>& shown);
};
