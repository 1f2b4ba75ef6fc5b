/*
 * Guides the player through the licence terms to server selection. Accepting stores the answer,
 * closes the terms and applies the low default settings; declining stores the answer and quits.
 */
#include <string>

#include "engine/services/Application.h"
#include "engine/services/Log.h"
#include "engine/storage/Prefs.h"
#include "shell/ManagerSettings.h"
#include "state/GameStateTexts.h"
#include "engine/services/Analytics.h"
#include "ui/ManagerCanvas.h"
#include "ui/ModuleVisibility.h"
#include "ui/SignInTexts.h"

// Works as a toggle: closing leads on to server selection, while opening hides the name and
// authorization panels and reports an event.
void ManagerCanvas::ShowSystemLicenseAgreement() {
    if (ModuleShown(moduleSystemLicenseAgreement)) {
        SetModuleShown(moduleSystemLicenseAgreement, false);
        SetModuleShown(panelSelectServer, true);
    } else {
        SetModuleShown(moduleSystemLicenseAgreement, true);
        SetModuleShown(panelGameName, false);
        SetModuleShown(panelAuthorization, false);
        engine::Analytics::CustomEvent(SignInTexts::kShowLicense);
    }
}

void ManagerCanvas::SystemLicenceAgreementTrue() {
    engine::Prefs::SetString(std::string(GameStateTexts::kLicense), std::string(GameStateTexts::kTrue));
    engine::Prefs::Save();
    // The terms must still be shown at this point, since the toggle would open them if they were
    // hidden.
    ShowSystemLicenseAgreement();
    if (ManagerSettings* settings = ManagerSettings::instance.get())
        settings->SetLowSettings();
    else
        engine::Log::Debug("terms accepted: no settings manager for the default settings");
}

void ManagerCanvas::SystemLicenceAgreementFalse() {
    engine::Prefs::SetString(std::string(GameStateTexts::kLicense), std::string(SignInTexts::kLicenseFalse));
    // Saved before quitting, so that the refusal is written out while the application still runs.
    engine::Prefs::Save();
    engine::Application::Quit();
}

void ManagerCanvas::SystemLicenceAgreementRead() {
    engine::Analytics::CustomEvent(SignInTexts::kReadLicense);
    engine::Application::OpenURL(licenseAgreementAddress);
}

void ManagerCanvas::ShowPanelSelectServer() {
    SetModuleShown(panelSelectServer, true);
    SetModuleShown(panelAuthorization, false);
    SetModuleShown(panelGameName, false);
}
