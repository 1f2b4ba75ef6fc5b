/*
 * Connects presses on the sign-in screens to operations of ManagerCanvas. The bindings follow the
 * player's path: language, terms, authorization or guest entry, character choice, then creation or
 * the start of the game. The handlers hold no state of their own beyond a slot's number; what a
 * press leads to is decided in the controller.
 */
#include "scene/SceneSignIn.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/ui/Button.h"
#include "scene/BindButton.h"
#include "scene/MenuLabels.h"
#include "scene/UiBuilder.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"

void BindSignInScreens(engine::Scene& scene, ManagerCanvas& canvas) {
    // Leaving the server list without a choice keeps the chosen server.
    if (engine::GameObject* servers = canvas.panelSelectServer.get()) {
        // The handler tests the Ref at the press, so it does nothing when the controller is no
        // longer there.
        const engine::Ref<ManagerCanvas> controller(&canvas);
        ui_builder::ButtonIn(scene, servers, "buttonBack", {20, 20, 200, 56}, MenuLabels::kBack)
            ->onClick.AddListener([controller] {
                if (ManagerCanvas* c = controller.get()) c->ClosePanelSelectServer();
            });
    }

    // The language screen leads on to the terms.
    Bind(canvas, canvas.moduleSystemLanguage, "buttonContinue", [](ManagerCanvas& c) {
        // Both calls run in one press, the language step before the terms are shown.
        c.ShowSystemSelectLanguage();
        c.ShowSystemLicenseAgreement();
    });
    Bind(canvas, canvas.moduleSystemLicenseAgreement, "buttonAccept",
         [](ManagerCanvas& c) { c.SystemLicenceAgreementTrue(); });
    Bind(canvas, canvas.moduleSystemLicenseAgreement, "buttonRead",
         [](ManagerCanvas& c) { c.SystemLicenceAgreementRead(); });
    Bind(canvas, canvas.moduleSystemLicenseAgreement, "buttonDecline",
         [](ManagerCanvas& c) { c.SystemLicenceAgreementFalse(); });

    Bind(canvas, canvas.panelAuthorization, "buttonSignIn", [](ManagerCanvas& c) { c.SendAuthorization(); });
    Bind(canvas, canvas.panelAuthorization, "buttonRegistration", [](ManagerCanvas& c) { c.SendRegistration(); });
    Bind(canvas, canvas.panelAuthorization, "buttonGuest", [](ManagerCanvas& c) { c.GuestModule(); });
    Bind(canvas, canvas.moduleGuestEntrace, "buttonWarningSignIn",
         [](ManagerCanvas& c) { c.ShowModuleWarningAuthorization(); });
    // Opens the list that the back button made above closes again.
    Bind(canvas, canvas.panelAuthorization, "buttonSelectedServer",
         [](ManagerCanvas& c) { c.ShowPanelSelectServer(); });

    for (size_t i = 0; i < canvas.menuCharacterButtons.size(); ++i) {
        engine::GameObject* slot = canvas.menuCharacterButtons[i].get();
        engine::Button* button = slot ? slot->GetComponent<engine::Button>() : nullptr;
        // An empty entry or one without a button is skipped but still counted, so later slots keep
        // their numbers: with entry 1 empty, entry 2 still sends "2".
        if (!button) continue;
        const engine::Ref<ManagerCanvas> controller(&canvas);
        // The number is the zero-based index as text, so the first slot sends "0". It is made here
        // and copied into the listener, since i has moved on by the time of a press.
        const std::string number = NumberText::FormatInt(static_cast<long long>(i));
        button->onClick.AddListener([controller, number] {
            if (ManagerCanvas* c = controller.get()) c->SelectModuleCreateCharacter(number);
        });
    }
    Bind(canvas, canvas.moduleMenuAccount, "buttonBack", [](ManagerCanvas& c) { c.SelectModuleAuthorization(); });
    Bind(canvas, canvas.moduleMenuAccount, "startButton", [](ManagerCanvas& c) { c.StartLoadGame(); });
    Bind(canvas, canvas.moduleCreateCharacter, "buttonCreate", [](ManagerCanvas& c) { c.CreateCharacter(); });
    Bind(canvas, canvas.moduleGuestRegistration, "buttonSend", [](ManagerCanvas& c) { c.SendGuestRegistration(); });
}
