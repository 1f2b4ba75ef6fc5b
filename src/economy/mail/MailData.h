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
};
