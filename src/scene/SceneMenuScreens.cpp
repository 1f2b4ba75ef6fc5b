/*
 * Fills the menu screens with titles, inputs and buttons: sign-in, language and terms, account,
 * character creation and the guest warnings. BuildMenuScreens runs four builders, which take
 * panels ManagerCanvas already holds, pass over those that are null, and store the controls needed
 * later in its fields. Only the device warning gets a panel of its own here, which is why `menu`
 * is passed along. ManagerData is read just for the account preview, so its variant counts and
 * skins must be loaded before the call.
 */
#include <string>

#include "engine/core/Transform.h"
#include "scene/SceneMenuScreens.h"
#include "scene/SceneLookModel.h"
#include "scene/InterfaceTexts.h"
#include "scene/MenuLabels.h"
#include "scene/UiBuilder.h"
#include "shell/ManagerSettings.h"
#include "gamestate/ManagerData.h"
#include "ui/ManagerCanvas.h"
#include "world/appearance/DemoCharacter.h"
#include "world/appearance/FleshDrop.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;
using M = MenuLabels;

// The settings are looked up at the click and not while building, so the screens can be built
// before ManagerSettings exists. With no instance the click does nothing.
void OnLanguage(engine::Button* button, void (ManagerSettings::*choose)()) {
    button->onClick.AddListener([choose] {
        if (ManagerSettings* settings = ManagerSettings::instance.get()) (settings->*choose)();
    });
}

void BuildSignIn(engine::Scene& scene, ManagerCanvas& canvas) {
    if (engine::GameObject* title = canvas.panelGameName.get())
        Label(scene, title, T::kTitle, {0, 0, 600, 110}, T::kGameTitle, 48);

    engine::GameObject* panel = canvas.panelAuthorization.get();
    // Without the sign-in panel the server list title at the end is skipped too, while the game
    // title above does not depend on it.
    if (!panel) return;
    Label(scene, panel, "labelLogin", {20, 350, 110, 52}, M::kLogin);
    canvas.menuInputLogin = InputIn(scene, panel, "menuInputLogin", {130, 350, 250, 52}, M::kLoginHint);
    Label(scene, panel, "labelPassword", {20, 284, 110, 52}, M::kPassword);
    canvas.menuInputPassword = InputIn(scene, panel, "menuInputPassword", {130, 284, 250, 52}, M::kPasswordHint, true);
    canvas.menuToggleRememberMe = ToggleIn(scene, panel, "menuToggleRememberMe", {20, 238, 360, 36}, M::kRememberMe);
    ButtonIn(scene, panel, "buttonSignIn", {20, 172, 170, 56}, M::kSignIn);
    ButtonIn(scene, panel, "buttonRegistration", {210, 172, 170, 56}, M::kRegister);
    ButtonIn(scene, panel, "buttonGuest", {20, 106, 360, 56}, M::kGuest);

    // The chosen server: its name as the button's label, with an online and an offline mark.
    engine::GameObject* server = Element(scene, panel, "buttonSelectedServer", {20, 20, 360, 64});
    server->AddComponent<engine::Image>()->color = kButtonColor;
    server->AddComponent<engine::Button>();
    canvas.buttonSelectedServerText = Label(scene, server, "buttonSelectedServerText", {12, 0, 300, 64}, "");
    // The online and offline marks take the same 20 by 20 box, just right of the label that ends
    // at 312, so code that updates the status must hide one when it shows the other.
    engine::Image* on = Icon(scene, server, "buttonSelectedServerStatusOn", {324, 22, 20, 20});
    on->color = engine::Color::green();
    canvas.buttonSelectedServerStatusOn = on->gameObject();
    engine::Image* off = Icon(scene, server, "buttonSelectedServerStatusOff", {324, 22, 20, 20}, false);
    off->color = engine::Color::red();
    canvas.buttonSelectedServerStatusOff = off->gameObject();

    if (engine::GameObject* servers = canvas.panelSelectServer.get())
        Label(scene, servers, T::kTitle, {20, 500, 460, 44}, M::kServers, 26);
}

void BuildFirstStart(engine::Scene& scene, ManagerCanvas& canvas) {
    if (engine::GameObject* language = canvas.moduleSystemLanguage.get()) {
        Label(scene, language, T::kTitle, {340, 540, 600, 60}, M::kChooseLanguage, 32);
        OnLanguage(ButtonIn(scene, language, "buttonLanguageRu", {490, 420, 300, 64}, T::kRussian),
                   &ManagerSettings::SelectLanguageRU);
        OnLanguage(ButtonIn(scene, language, "buttonLanguageEn", {490, 340, 300, 64}, T::kEnglish),
                   &ManagerSettings::SelectLanguageEN);
        OnLanguage(ButtonIn(scene, language, "buttonLanguagePt", {490, 260, 300, 64}, T::kPortuguese),
                   &ManagerSettings::SelectLanguagePT);
        ButtonIn(scene, language, "buttonContinue", {490, 120, 300, 64}, M::kContinue);
    }
    if (engine::GameObject* terms = canvas.moduleSystemLicenseAgreement.get()) {
        Label(scene, terms, T::kTitle, {340, 560, 600, 60}, M::kTerms, 32);
        Label(scene, terms, T::kBody, {240, 260, 800, 260}, M::kTermsText, 20);
        // The three buttons, 240 wide with gaps of 40, run from 240 to 1040, the same span as the
        // text above them.
        ButtonIn(scene, terms, "buttonAccept", {240, 120, 240, 64}, M::kAccept);
        ButtonIn(scene, terms, "buttonRead", {520, 120, 240, 64}, M::kRead);
        ButtonIn(scene, terms, "buttonDecline", {800, 120, 240, 64}, M::kDecline);
    }
}

DemoCharacter* Preview(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                       const ManagerData& data) {
    engine::GameObject* preview = Element(scene, parent, name, box);
    // The variants are made once from these counts: a `hairsCount` of 4 gives children numbered 00
    // to 03, and a later change of the count adds none.
    FleshDrop* look = AddLookModel(scene, preview, data.hairsCount, data.beardsCount);
    // Calling front() on an empty list is undefined, so without skins the look keeps its own
    // `textureBody`; otherwise the preview starts with the first skin.
    if (!data.skins.empty()) look->textureBody = data.skins.front();
    auto* demo = preview->AddComponent<DemoCharacter>();
    // The DemoCharacter works on the FleshDrop made above, so the two must be linked before the
    // preview is handed out.
    demo->characterDetail = look;
    return demo;
}

void BuildAccount(engine::Scene& scene, ManagerCanvas& canvas, const ManagerData& data) {
    if (engine::GameObject* account = canvas.moduleMenuAccount.get()) {
        canvas.menuCharacterDemoCharacter =
            Preview(scene, account, "menuCharacterDemoCharacter", {490, 140, 300, 460}, data);
        canvas.startButton = ButtonIn(scene, account, "startButton", {900, 60, 320, 80}, M::kStart);
        ButtonIn(scene, account, "buttonBack", {40, 40, 200, 56}, M::kBack);
    }
    if (engine::GameObject* creation = canvas.moduleCreateCharacter.get()) {
        Label(scene, creation, T::kTitle, {340, 630, 600, 60}, M::kNewCharacter, 32);
        ButtonIn(scene, creation, "buttonCreate", {900, 60, 320, 80}, M::kCreate);
        // The listener holds a Ref and not the `canvas` reference, so a click after the controller
        // is gone is ignored instead of reaching a dead object.
        engine::Ref<ManagerCanvas> controller(&canvas);
        ButtonIn(scene, creation, "buttonBack", {40, 40, 200, 56}, M::kBack)->onClick.AddListener([controller] {
            if (ManagerCanvas* c = controller.get()) c->LeaveCharacterCreation();
        });
    }
}

void BuildGuestWarnings(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas) {
    if (engine::GameObject* guest = canvas.moduleGuestEntrace.get()) {
        Label(scene, guest, T::kBody, {20, 170, 460, 110}, M::kGuestWarning, 20);
        // Instead of the guest entry, the typed account may sign in here (the warning sign-in).
        ButtonIn(scene, guest, "buttonWarningSignIn", {155, 100, 190, 56}, M::kSignIn);
        CloseButton(scene, guest, "buttonCancel", {270, 30, 190, 56}, M::kCancel, guest);
    }
    // This panel is created and then stored, while the guest panel above is only looked up. A
    // second call would leave the first warning under `menu` with no canvas field pointing to it.
    engine::GameObject* warning = Panel(scene, menu, "moduleWarningEntrace", {390, 210, 500, 300}, kWindowColor, false);
    canvas.moduleWarningEntrace = warning;
    Label(scene, warning, T::kBody, {20, 110, 460, 170}, M::kGuestDeviceWarning, 20);
    CloseButton(scene, warning, "buttonClose", {155, 30, 190, 56}, M::kClose, warning);
}

}  // namespace

void BuildMenuScreens(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas, ManagerData& data) {
    BuildSignIn(scene, canvas);
    BuildFirstStart(scene, canvas);
    BuildAccount(scene, canvas, data);
    BuildGuestWarnings(scene, menu, canvas);
}
