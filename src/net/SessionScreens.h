#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"

// What the network's handlers ask of the screens: the sign-in screens they open, close and read. The
// screen controller implements it and sets `instance` when it wakes; none without one.
class SessionScreens {
public:
    static inline engine::Ref<SessionScreens> instance;

    virtual ~SessionScreens() = default;

    virtual engine::GameObject* ModuleWaiting() const = 0;
    virtual engine::GameObject* ModuleGuestRegistration() const = 0;
    virtual engine::GameObject* IconGuestRegistration() const = 0;
    // The sign-in screen's login and password inputs.
    virtual engine::InputField* MenuInputLogin() const = 0;
    virtual engine::InputField* MenuInputPassword() const = 0;

    virtual void SelectModuleMenuAccount() = 0;
    virtual void ClosePanelSelectServer() = 0;
    // Shows a refusal of the server.
    virtual void ServerError(std::string msg) = 0;
    // Start the screens' routines: the world entry of the signed-in character, and the re-sign-in
    // after an accepted guest registration.
    virtual void StartCharacterJoinOnline() = 0;
    virtual void StartSendAutoAuthorization() = 0;
};
