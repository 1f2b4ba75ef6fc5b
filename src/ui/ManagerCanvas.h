#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "world/appearance/DemoCharacter.h"

// The one screen controller: every module, panel and widget of the interface that the game reaches.
// A module is shown and hidden as a whole. Fields are configured with the scene.
class ManagerCanvas : public engine::Component {
public:
    static inline engine::Ref<ManagerCanvas> instance;

    engine::Ref<engine::GameObject> canvasGame, canvasMenu, world;
    // Sign-in.
    engine::Ref<engine::GameObject> moduleAuthorization;
    engine::Ref<engine::GameObject> panelGameName, panelAuthorization, panelSelectServer;
    // Account screen: the slot buttons' first child holds the label text.
    engine::Ref<engine::GameObject> panelSelectCharacter, moduleMenuAccount;
    std::vector<engine::Ref<engine::GameObject>> menuCharacterButtons;
    int menuActiveButton = 0;
    // Character creation.
    engine::Ref<engine::GameObject> moduleCreateCharacter;
    engine::Ref<engine::InputField> createCharacterInputName;
    engine::Ref<DemoCharacter> createCharacterDemoCharacter;
    // Guest entry.
    engine::Ref<engine::GameObject> moduleGuestEntrace;
    // First start.
    engine::Ref<engine::GameObject> moduleSystemLanguage, moduleSystemLicenseAgreement;
    // Mail.
    engine::Ref<engine::GameObject> moduleMail;
    // The map screen (its active-quest rows live under ManagerData.questInfosParent).
    engine::Ref<engine::GameObject> moduleMap;
    // Cameras of the sign-in, menu and world views.
    engine::Ref<engine::GameObject> cameraAuthorization, cameraMenu, cameraGame;

    void Awake() override;

    // Toggles the language screen of the first start.
    void ShowSystemSelectLanguage();
    // Hides the sign-in, account, creation and guest modules and the menu camera.
    void DisableAllModules();
    // Opens the account screen with the account's characters on the slot buttons.
    void SelectModuleMenuAccount();
};
