/*
 * Puts items into a character's mail; a grant builds its entry, marks it as a purchase and goes
 * through the same append.
 */
#include "economy/shop/MailGrant.h"

#include <memory>
#include <utility>

#include "state/Item.h"

void AppendToMail(CustomComponents::Character& character, std::shared_ptr<Item> entry) {
    // The list may not exist until the first entry arrives.
    if (!character.inventoryMail) character.inventoryMail = std::make_shared<ItemList>();
    character.inventoryMail->push_back(std::move(entry));
}

void GrantToMail(CustomComponents::Character& character, const ItemDataRef& definition, int count) {
    auto entry = std::make_shared<Item>(definition, count);
    entry->mailType = MailType::purchase;
    AppendToMail(character, std::move(entry));
}
