#pragma once

#include "state/Character.h"

// An avatar that holds the record of the player it shows; its look is dressed from that record.
class AvatarRecord {
public:
    virtual ~AvatarRecord() = default;

    // The player's record; none before the avatar has one.
    virtual const CustomComponents::Character* Record() const = 0;
};
