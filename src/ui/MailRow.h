#pragma once

#include <memory>

#include "state/Item.h"

// A row of the mail window as the window fills it: the row's own component (the economy's) shows
// the entry it is given and keeps it to be taken later.
class MailRow {
public:
    virtual ~MailRow() = default;

    virtual void Initialization(std::shared_ptr<Item> item) = 0;
};
