#pragma once

// A vendor or a barman as the interaction detector asks it to fill its window's rows. Their
// components implement it.
class NpcRows {
public:
    virtual ~NpcRows() = default;

    virtual void LoadRows() = 0;
};
