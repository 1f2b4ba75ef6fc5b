/*
 * Switches the menu screens and runs the achievement banner by turning scene objects on and off.
 * `SetShown` and `Shown` carry the null checks, so an object that is not set is skipped and reads
 * as hidden. The account screen is built in steps: the other modules are cleared, then the slot
 * buttons take their names from the account held by `MenuState`.
 */
#include "ui/ManagerCanvas.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/time/WaitForSecondsRealtime.h"
#include "engine/ui/Text.h"
#include "engine/services/Analytics.h"
#include "ui/ButtonLabel.h"
#include "ui/MenuState.h"
#include "ui/SignInTexts.h"
#include "ui/UiTexts.h"
#include "ui/WorldScreensTexts.h"
#include "shell/ManagerSound.h"
#include "shell/SoundChannel.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    engine::GameObject* o = object.get();
    return o && o->activeSelf();
}

}  // namespace

// Each interface has its own `instance`, through which code that knows just that interface reaches
// this controller; another screen interface needs its own line here.
void ManagerCanvas::Awake() {
    instance = this;
    QuickUseButtons::instance = this;
    SessionScreens::instance = this;
    ChatBubbles::instance = this;
    HealthBars::instance = this;
    DeathScreen::instance = this;
    GatheringBar::instance = this;
    ItemIntakeScreen::instance = this;
    InteractionScreens::instance = this;
    NpcScreens::instance = this;
    ItemWindowContext::instance = this;
    SaleCellScreen::instance = this;
    ItemWindowScreen::instance = this;
    QuickUseHost::instance = this;
}

void ManagerCanvas::ShowSystemSelectLanguage() {
    if (!Shown(moduleSystemLanguage)) {
        SetShown(moduleSystemLanguage, true);
        SetShown(panelGameName, false);
        SetShown(panelAuthorization, false);
    } else {
        SetShown(moduleSystemLanguage, false);
    }
}

void ManagerCanvas::DisableAllModules() {
    SetShown(moduleAuthorization, false);
    SetShown(moduleMenuAccount, false);
    SetShown(moduleCreateCharacter, false);
    SetShown(cameraMenu, false);
    SetShown(moduleGuestEntrace, false);
}

void ManagerCanvas::SelectModuleMenuAccount() {
    // Must come first, because it hides the account module as well.
    DisableAllModules();
    SetShown(moduleMenuAccount, true);

    MenuState* data = MenuState::instance.get();
    if (data && data->Account()) {
        size_t slot = 0;
        for (const auto& character : *data->Account()->GetAllCharacters()) {
            if (slot >= menuCharacterButtons.size()) break;
            engine::Text* label = ButtonLabel(menuCharacterButtons[slot].get());
            if (label && label->text == UiTexts::kAddSlotLabel) break;
            // A null character keeps the button's text but still uses up its slot: with the second
            // of three null, the third still lands on button 2, counted from 0.
            if (label && character) label->text = character->name;
            ++slot;
        }
    }

    SetShown(cameraAuthorization, false);
    SetShown(panelSelectCharacter, true);
    engine::Analytics::CustomEvent(SignInTexts::kShowMenuAccount);
}

// Both parameters are taken by value so that the coroutine owns them across its waits; a reference
// could outlive the caller's object.
engine::Routine ManagerCanvas::ShowAchivement(engine::SpriteHandle _icon, std::string _name) {
    co_await engine::WaitForSecondsRealtime(WorldScreensTexts::kBannerDelay);
    if (engine::Image* icon = achivementIcon.get()) icon->sprite = _icon;
    if (engine::Text* name = achivementName.get()) name->text = _name;
    SetShown(moduleAchivement, true);
    if (ManagerSound* sound = ManagerSound::instance.get())
        sound->PlayEffect(sound->achivementSound, SoundChannel::kDeaths);
    co_await engine::WaitForSecondsRealtime(WorldScreensTexts::kBannerShown);
    SetShown(moduleAchivement, false);
}
