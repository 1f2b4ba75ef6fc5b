/*
 * Creates item stacks from a definition or from text fields. The FromText overloads all end in
 * Build, which receives the id lookup as a callable: two search a definition list, the third asks
 * an index. The result is an item with an Ok status, or null with the field that was not a number.
 */
#include "state/Item.h"

#include "state/ItemData.h"
#include "state/ItemIdIndex.h"
#include "state/NumberText.h"
#include "state/SaturatingInt.h"

Item::Item(ItemDataRef definition, int count_) : config(std::move(definition)), count(count_) {
    // Always given a definition; an absent one leaves the durability at 0 rather than failing.
    if (config) durability = config->durability;
}

int Item::AddCount(int n) {
    count = SaturatingAdd(count, n);
    return count;
}

namespace {

// `last` is the last definition with the id once the id text has been read; it is asked only when
// there are definitions (only then is the id read).
template <typename FindLast>
ItemFromText Build(std::string_view idText, std::string_view countText, const std::string_view* durabilityText,
                   bool anyDefinitions, FindLast last) {
    auto item = std::make_shared<Item>();
    // Without definitions the id is not even parsed, so a malformed one still gives a blank item
    // and Ok.
    if (!anyDefinitions) return {std::move(item), FormatStatus::Ok()};
    int id = 0;
    if (!NumberText::TryParseInt(idText, id)) return {nullptr, FormatStatus::Failure(idText)};
    const ItemDataRef* match = last(id);
    // An unknown id also gives a blank item, before the count is read: a count of "abc" fails only
    // when the id is known.
    if (!match) return {std::move(item), FormatStatus::Ok()};
    if (!NumberText::TryParseInt(countText, item->count)) return {nullptr, FormatStatus::Failure(countText)};
    if (durabilityText && !NumberText::TryParseInt(*durabilityText, item->durability))
        return {nullptr, FormatStatus::Failure(*durabilityText)};
    // Without a durability text, the definition's durability is not copied here, unlike in the
    // constructor.
    item->config = *match;
    return {std::move(item), FormatStatus::Ok()};
}

ItemFromText BuildFromList(std::string_view idText, std::string_view countText, const std::string_view* durabilityText,
                           const DefinitionLists& lists) {
    // A list holding only null entries counts as having no definitions.
    bool any = false;
    for (const ItemDataRef& definition : lists.items) any = any || definition != nullptr;
    return Build(idText, countText, durabilityText, any, [&lists](int id) {
        // The scan runs to the end so that the last duplicate wins: with ids 5, 7, 5, looking up 5
        // gives the third entry.
        const ItemDataRef* match = nullptr;
        for (const ItemDataRef& definition : lists.items)
            if (definition && definition->id == id) match = &definition;
        return match;
    });
}

}  // namespace

ItemFromText Item::FromText(std::string_view idText, std::string_view countText, const DefinitionLists& lists) {
    return BuildFromList(idText, countText, nullptr, lists);
}

ItemFromText Item::FromText(std::string_view idText, std::string_view countText, std::string_view durabilityText,
                            const DefinitionLists& lists) {
    return BuildFromList(idText, countText, &durabilityText, lists);
}

ItemFromText Item::FromText(std::string_view idText, std::string_view countText, std::string_view durabilityText,
                            const ItemIdIndex& index) {
    return Build(idText, countText, &durabilityText, !index.empty(),
                 [&index](int id) { return index.Last(id); });
}
