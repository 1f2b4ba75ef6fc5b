#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "state/Account.h"
#include "state/Character.h"
#include "state/Server.h"

// The game state as the network's handlers read and write it: the account, the chosen server, the
// session flags, the played character and where avatars and server buttons go. The game-state
// manager implements it and sets `instance` with its own; none without one.
class SessionState {
public:
    static inline engine::Ref<SessionState> instance;

    virtual ~SessionState() = default;

    virtual std::shared_ptr<CustomComponents::Account>& Account() = 0;
    virtual std::shared_ptr<Server>& CurrentServer() = 0;
    virtual bool& ServerConnected() = 0;
    virtual bool& FlagAuthorization() = 0;
    virtual bool& FlagGuestEntrace() = 0;
    // The login and password of the guest registration last sent.
    virtual std::string& SendLogin() = 0;
    virtual std::string& SendPassword() = 0;
    // The moment of the local save: year, month, day, hour, minute, second.
    virtual std::array<int, 6> LocalDataLastDate() const = 0;
    // Replaces the account's characters with the locally saved one.
    virtual void LocalCharacterLoad() = 0;

    virtual std::shared_ptr<CustomComponents::Character>& SelectedCharacter() = 0;
    virtual engine::GameObject* StartPoint() const = 0;
    // Child 0 is the local player, children 1 onward remote players.
    virtual engine::GameObject* TransformPlayerParent() const = 0;
    virtual const engine::Template& PrefabPlayer() const = 0;
    // The server list's buttons: their parent and template.
    virtual engine::Transform* ButtonServerDataParent() const = 0;
    virtual const engine::Template& ButtonServerDataPrefab() const = 0;
};
