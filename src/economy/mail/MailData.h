#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Item.h"
#include "ui/MailRow.h"

// One row of the mail window: a mail entry with its icon, count, name and what it came for.
class MailData : public engine::Component, public MailRow {
public:
    engine::Ref<engine::Text> description, name, count, button;
    engine::Ref<engine::Image> icon;
    std::shared_ptr<Item> item;  // the entry shown

    // Remembers the entry and shows it: the icon and count always, the texts in English or Russian
    // (other languages keep the template's).
    void Initialization(std::shared_ptr<Item> item) override;
    // The row's take button: the first entry of the mail with the row's number goes into the wallet
    // (coins, with their take sound and without a room test) or, when it fits, into its inventory; a
    // taken entry is emptied (no definition, count and number 0) for the next report to drop, and the
    // row goes. Without room the no-room notice shows and all stays; an entry no longer in the mail
    // only removes the row.
    void GetMail();
};
