#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "state/Enumerations.h"
#include "state/Item.h"
#include "state/ItemData.h"

// How a window shows its stat rows: with a coloured difference against each worn item of the same
// slot on the combat rows, or without; the vendor's goods write a positive percentage with "+".
struct StatRowsOptions {
    bool compare = true;
    bool vendor = false;
};

// Fills the stat rows `rows` for an item of definition `item` at `durability`. Each row object is
// named after its characteristic and shows its value in the text on the first child of its second
// child. A row without a value is hidden with its text left alone; a shown row gets its value and,
// where it is compared, one difference per item of `worn` (in their order) of the item's slot: red
// "-" when the worn value is at least the shown one, else green "+". A row of another name is left
// untouched. The description is shown in ru or en when its Russian text holds at least 5
// characters; in any other language it keeps its text.
void FillStatRows(const std::vector<engine::Ref<engine::GameObject>>& rows, const ItemData& item, int durability,
                  const ItemList* worn, Language language, StatRowsOptions options = {});
