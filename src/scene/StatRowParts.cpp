/*
 * Lays out a caption and value row per entry of InterfaceTexts::kStatRows through the ui_builder
 * helpers, leaving the vertical spacing to a RowStack put on the holder.
 */
#include "scene/StatRowParts.h"

#include "scene/InterfaceTexts.h"
#include "scene/UiBuilder.h"
#include "ui/RowStack.h"

using namespace ui_builder;

namespace {

constexpr float kRowHeight = 22;
constexpr float kCaptionWidth = 130;
constexpr int kFontSize = 14;

}  // namespace

std::vector<engine::Ref<engine::GameObject>> BuildStatRows(engine::Scene& scene, engine::GameObject* holder,
                                                           float width) {
    auto* stack = holder->AddComponent<RowStack>();
    stack->step = kRowHeight;
    stack->gap = 0;
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (const InterfaceTexts::StatRow& kind : InterfaceTexts::kStatRows) {
        engine::GameObject* row = Element(scene, holder, kind.name, {0, 0, width, kRowHeight});
        Label(scene, row, InterfaceTexts::kCaption, {0, 0, kCaptionWidth, kRowHeight}, kind.caption, kFontSize);
        // The value's text has its own parent, so its box starts at 0 again: with `width` 300 the
        // caption covers 0 to 130 and the value element 130 to 300, its text filling those 170.
        engine::GameObject* value = Element(scene, row, InterfaceTexts::kStatRowValue,
                                            {kCaptionWidth, 0, width - kCaptionWidth, kRowHeight});
        Label(scene, value, InterfaceTexts::kRowText, {0, 0, width - kCaptionWidth, kRowHeight}, "", kFontSize);
        rows.emplace_back(row);
    }
    return rows;
}
