#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/Account.h"
#include "state/Character.h"
#include "state/ConfigRefs.h"
#include "state/RessurectionPoint.h"
#include "state/Server.h"

// The game state as the screens read and write it: the account and its characters, the chosen
// server, the session flags, the stored and the sent credentials, the request cool-down, and the
// offline entry. The game-state manager implements it and sets `instance` with its own; none without one.
class MenuState {
public:
    static inline engine::Ref<MenuState> instance;

    virtual ~MenuState() = default;

    virtual std::shared_ptr<CustomComponents::Account>& Account() = 0;
    virtual std::shared_ptr<CustomComponents::Character>& SelectedCharacter() = 0;
    // The look chosen on the character-creation screen.
    virtual const std::shared_ptr<CustomComponents::Character>& CreatedCharacter() const = 0;
    virtual const std::vector<AssetName>& Skins() const = 0;
    virtual engine::GameObject* StartPoint() const = 0;
    virtual std::shared_ptr<Server>& CurrentServer() = 0;
    virtual bool& ServerConnected() = 0;
    virtual bool& FlagGuestEntrace() = 0;
    // A character is in the world.
    virtual bool IsGame() const = 0;
    // World entry: the menus' state ends and the world's begins (the game tick runs from now on).
    virtual void EnterWorldState() = 0;
    // Seconds between two passes of the world-cell streaming.
    virtual float& StreamingInterval() = 0;
    // The layer that is shown with the world.
    virtual engine::GameObject* ImmortalLayer() const = 0;
    // Where the player may return after death, and the point chosen at the last death.
    virtual const std::vector<std::shared_ptr<CustomComponents::RessurectionPoint>>& RessurectionPoints() const = 0;
    virtual std::shared_ptr<CustomComponents::RessurectionPoint>& SelectPoint() = 0;
    // Advances the first tutorial by a step.
    virtual void Tutorial1Update() = 0;
    // The character's lists made the live ones again, its equipment and quick slots rebuilt from the
    // live slots, and the quick-use buttons refilled.
    virtual void RefreshMyInventory() = 0;

    // The stored login and password.
    virtual const std::string& LocalDataLogin() const = 0;
    virtual const std::string& LocalDataPassword() const = 0;
    // The login and password of the guest registration last sent.
    virtual std::string& SendLogin() = 0;
    virtual std::string& SendPassword() = 0;
    // Seconds left of the sign-in request cool-down.
    virtual float& ColdownServerIteration() = 0;
    virtual bool CheckValidationStringData(std::string_view _data) const = 0;

    // Offline entry.
    virtual void LocalAuthorization() = 0;
    virtual void LocalCreateCharacter() = 0;
};
