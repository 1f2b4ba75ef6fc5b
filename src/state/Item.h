#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "state/ConfigRefs.h"
#include "state/DefinitionLists.h"
#include "state/Enumerations.h"
#include "state/FormatStatus.h"

struct Item;
// Lists of stacks are shared by identity (a live inventory is the character's own list; a cell holds
// the list's own entry), so both the lists and their entries are shared.
using ItemList = std::vector<std::shared_ptr<Item>>;

struct ItemFromText;
class ItemIdIndex;

// One item stack: in an inventory, on a cell, in the mail or in a grant.
struct Item {
    std::optional<std::string> name;  // set by no operation
    ItemDataRef config;  // absent when a text named an unknown id, or once the mail entry was taken
    int count = 0;
    MailType mailType = MailType::purchase;
    int mailId = 0;
    int durability = 0;  // the definition's durability is the maximum

    Item() = default;
    // A new item at the definition's full durability.
    Item(ItemDataRef definition, int count);
    Item(ItemDataRef definition, int count_, int durability_)
        : config(std::move(definition)), count(count_), durability(durability_) {}

    // From id and count texts: the last definition with that id wins (ids compared as integers, so
    // "0101" finds 101); durability 0. With no such definition the item has no definition and count
    // 0. A text that is not a decimal number (the id while there are definitions, the count on a
    // match) fails and gives no item.
    static ItemFromText FromText(std::string_view idText, std::string_view countText,
                                 const DefinitionLists& lists = DefinitionLists::Current());
    // The same, with the durability text also read on a match.
    static ItemFromText FromText(std::string_view idText, std::string_view countText, std::string_view durabilityText,
                                 const DefinitionLists& lists = DefinitionLists::Current());
    // The same over an index of the item list, for readers of many records.
    static ItemFromText FromText(std::string_view idText, std::string_view countText, std::string_view durabilityText,
                                 const ItemIdIndex& index);

    // Adds n (saturating at the int range) and returns the new count.
    int AddCount(int n);
};

struct ItemFromText {
    std::shared_ptr<Item> item;  // empty when the status failed
    FormatStatus status;
};
