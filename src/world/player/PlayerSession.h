#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "state/Account.h"
#include "state/Character.h"

// The game state as the local player's components read it: the signed-in account, the played
// character and whether the session reports to a server. The game-state manager implements it and
// sets `instance` with its own; none without one.
class PlayerSession {
public:
    static inline engine::Ref<PlayerSession> instance;

    virtual ~PlayerSession() = default;

    virtual std::shared_ptr<CustomComponents::Account>& Account() = 0;
    virtual std::shared_ptr<CustomComponents::Character>& SelectedCharacter() = 0;
    virtual bool& ServerConnected() = 0;
    // A guest session: no state report is sent.
    virtual bool& FlagGuestEntrace() = 0;
    // A character is in the world.
    virtual bool IsGame() const = 0;
};
