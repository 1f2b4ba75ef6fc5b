/*
 * Turns an item definition into the texts of an item window's stat rows. LoadParametrs passes the
 * cell's item and the current context to FillStatRows, which looks up each row object by name in
 * kRows. The entry's Form then decides whether the row is shown, how its value is written and
 * whether worn items are compared with it.
 */
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "itemcells/ItemWindowContext.h"
#include "itemcells/SlotData.h"
#include "itemcells/StatRowTexts.h"
#include "itemcells/StatRows.h"
#include "state/NumberText.h"

namespace {

using T = StatRowTexts;

// Value, Factor and Percent are the forms that can be compared with worn items. Shown, WriteValue
// and Scaled treat a form without a case of its own as a plain float read through Row::value.
enum class Form {
    Value,  // the value as it is, compared
    Plain,  // the value as it is, never compared
    Factor,  // a factor shown as a percentage: × 100, then "%"
    Percent,  // already a percentage: the value, then "%"
    Cells,  // extra cells: "+", then the count
    Durability,  // "current/maximum"
    Description,
};

// Cells rows need the cells pointer, and Value, Plain, Factor and Percent rows need value, since
// these are dereferenced unchecked. Durability and Description rows leave both null because their
// code reads the item's fields directly.
struct Row {
    std::string_view name;
    Form form;
    float ItemData::*value = nullptr;
    int ItemData::*cells = nullptr;
};

constexpr std::array<Row, 14> kRows{{
    {T::kAttack, Form::Value, &ItemData::addAttack},
    {T::kDefence, Form::Value, &ItemData::addArmor},
    {T::kHealth, Form::Value, &ItemData::addHealth},
    {T::kEnergy, Form::Value, &ItemData::addEnergy},
    {T::kRegeneration, Form::Plain, &ItemData::addRegeneration},
    {T::kRegenerationEnergyMultiplier, Form::Factor, &ItemData::regenerationEnergyMultiplier},
    {T::kRegenerationHealthMultiplier, Form::Factor, &ItemData::regenerationHealthMultiplier},
    {T::kCriticalMultiplier, Form::Factor, &ItemData::criticalMultiplier},
    {T::kMoveMultiplier, Form::Factor, &ItemData::moveMultiplier},
    {T::kCriticalChance, Form::Percent, &ItemData::criticalChance},
    {T::kCellsInventoryMain, Form::Cells, nullptr, &ItemData::mainInventorySlots},
    {T::kCellsInventoryResource, Form::Cells, nullptr, &ItemData::secondInventorySlots},
    {T::kDurability, Form::Durability},
    {T::kDescription, Form::Description},
}};

constexpr int kShortestDescription = 5;  // characters of the Russian text for the row to show

// Null for an unknown name, which makes FillStatRows leave that object as it is.
const Row* RowNamed(std::string_view name) {
    for (const Row& row : kRows)
        if (row.name == name) return &row;
    return nullptr;
}

// Counts UTF-8 characters, not bytes: a Russian letter is two bytes.
size_t Characters(std::string_view text) {
    size_t count = 0;
    // Continuation bytes have the bit pattern 10xxxxxx and are skipped. The two letters of "Да"
    // take the bytes D0 94 D0 B0, of which only the two D0 lead bytes count.
    for (const char byte : text) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

engine::Text* ValueText(engine::GameObject& row) {
    engine::Transform* value = row.transform()->childCount() > 1 ? row.transform()->GetChild(1) : nullptr;
    engine::Transform* holder = value && value->childCount() > 0 ? value->GetChild(0) : nullptr;
    return holder ? holder->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Judges by the definition alone, so the item's current durability never hides a row. A maximum
// durability of 0 or 1 hides the durability row.
bool Shown(const Row& row, const ItemData& item) {
    switch (row.form) {
        case Form::Cells: return item.*row.cells != 0;
        case Form::Durability: return item.durability != 0 && item.durability != 1;
        case Form::Description: return Characters(item.descriptionRu) >= kShortestDescription;
        default: return item.*row.value != 0;
    }
}

// Puts a factor in percentage units, so 0.25 becomes 25. The row's own value and the worn values
// both pass through here, which keeps their differences in the unit that is displayed. Rows of the
// Cells, Durability and Description forms must not reach it, as their value pointer is null.
float Scaled(const Row& row, const ItemData& item) {
    return row.form == Form::Factor ? item.*row.value * 100.0f : item.*row.value;
}

// The value text of a shown row; false leaves the text as it was.
bool WriteValue(const Row& row, const ItemData& item, int durability, Language language, StatRowsOptions options,
                std::string& out) {
    switch (row.form) {
        case Form::Cells:
            out = std::string(T::kPlus) + NumberText::FormatInt(item.*row.cells);
            return true;
        case Form::Durability:
            out = NumberText::FormatInt(durability) + std::string(T::kOf) + NumberText::FormatInt(item.durability);
            return true;
        case Form::Description:
            if (language == Language::ru) out = item.descriptionRu;
            else if (language == Language::en) out = item.descriptionEn;
            else return false;
            return true;
        case Form::Factor:
        case Form::Percent: {
            const float value = Scaled(row, item);
            // Assigns rather than appends, which clears the previous row's text from the shared
            // buffer. A negative value brings its own sign.
            out = options.vendor && value > 0 ? std::string(T::kPlus) : std::string();
            NumberText::AppendFloat(out, value);
            out += T::kPercent;
            return true;
        }
        default:
            out = NumberText::FormatFloat(item.*row.value);
            return true;
    }
}

// Appends to the text that WriteValue has just produced, so it must run after it. With 12 shown, a
// worn 15 adds a difference of 3 after the "-" and a worn 10 adds 2 after the "+"; an equal value
// counts as not worse and adds a difference of 0. The larger value is always the one subtracted
// from, so the number never carries a second sign.
void AppendComparisons(const Row& row, const ItemData& item, const ItemList& worn, std::string& out) {
    const float shown = Scaled(row, item);
    const bool percent = row.form == Form::Factor || row.form == Form::Percent;
    for (const auto& other : worn) {
        if (!other || !other->config || other->config->typeSlot != item.typeSlot) continue;
        const float wornValue = Scaled(row, *other->config);
        const bool notWorse = wornValue >= shown;
        out += notWorse ? T::kWornNotWorse : T::kWornWorse;
        NumberText::AppendFloat(out, notWorse ? wornValue - shown : shown - wornValue);
        if (percent) out += T::kPercent;
        out += T::kColorEnd;
    }
}

}  // namespace

void FillStatRows(const std::vector<engine::Ref<engine::GameObject>>& rows, const ItemData& item, int durability,
                  const ItemList* worn, Language language, StatRowsOptions options) {
    // One buffer serves all rows. When WriteValue returns false it still holds an earlier row's
    // text, so the loop has to skip the write below.
    std::string text;
    for (const auto& handle : rows) {
        engine::GameObject* object = handle.get();
        const Row* row = object ? RowNamed(object->name) : nullptr;
        if (!row) continue;
        if (!Shown(*row, item)) {
            object->SetActive(false);
            continue;
        }
        object->SetActive(true);
        if (!WriteValue(*row, item, durability, language, options, text)) continue;
        const bool compared = row->form == Form::Value || row->form == Form::Factor || row->form == Form::Percent;
        if (compared && options.compare && worn) AppendComparisons(*row, item, *worn, text);
        if (engine::Text* value = ValueText(*object)) value->text = text;
    }
}

void SlotData::LoadParametrs(const std::vector<engine::Ref<engine::GameObject>>& listObjects, StatRowsOptions options) {
    if (!loot || !loot->config) return;
    const ItemWindowContext* context = ItemWindowContext::instance.get();
    // Without a context there are no worn items, hence no comparisons, and the texts are in
    // Russian.
    FillStatRows(listObjects, *loot->config, loot->durability, context ? context->WornItems() : nullptr,
                 context ? context->WindowLanguage() : Language::ru, options);
}
