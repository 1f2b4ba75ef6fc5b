#include "economy/shop/MailGrant.h"

#include <memory>

#include "state/Item.h"

void GrantToMail(CustomComponents::Character& character, const ItemDataRef& definition, int count) {
    if (!character.inventoryMail) character.inventoryMail = std::make_shared<ItemList>();
    auto entry = std::make_shared<Item>(definition, count);
    entry->mailType = MailType::purchase;
    character.inventoryMail->push_back(std::move(entry));
}
