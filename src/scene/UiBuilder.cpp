/*
 * Turns boxes in reference pixels into anchors, the fractions of the parent's size, and builds
 * widgets by adding components to an object so anchored. Sizes are not stored: ReferenceSize works
 * them out from the anchors by climbing the parents, unless a live FixedReferenceSize on this
 * thread keeps one. A parent must therefore have its place before children are put in it. The
 * overloads taking a ShellLabel build the plain widget with an empty text and pass that text to
 * Localized, which needs the localization registry to exist by then.
 */
#include "scene/UiBuilder.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "itemcells/SlotData.h"
#include "engine/services/Log.h"
#include "scene/InterfaceTexts.h"
#include "shell/LocalizationData.h"
#include "state/AssetLookup.h"
#include "ui/RowStack.h"

namespace ui_builder {

namespace {

// A canvas nested in another one does not count as a root: it is measured by its own rectangle
// like an ordinary element.
bool IsRootCanvas(const engine::GameObject& object) {
    if (!object.GetComponent<engine::Canvas>()) return false;
    for (const engine::Transform* p = object.transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<engine::Canvas>()) return false;
    return true;
}

engine::Button* MakeButton(engine::GameObject* object, std::string_view caption, engine::Scene& scene) {
    object->AddComponent<engine::Image>()->color = kButtonColor;
    auto* button = object->AddComponent<engine::Button>();
    // The object must be placed before this, as the caption takes its measured size. Covering the
    // whole parent gives anchors 0 to 1, so the caption follows a later resize of the button.
    Label(scene, object, InterfaceTexts::kCaption, {0, 0, ReferenceSize(*object).x, ReferenceSize(*object).y}, caption);
    return button;
}

// The caption child of a button or toggle.
engine::Text* CaptionOf(const engine::Component& widget) {
    // Found by name, so renaming the child cuts the widget off from its localized caption. Null
    // when the child or its Text is missing.
    const engine::Transform* caption = widget.transform()->Find(InterfaceTexts::kCaption);
    return caption ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// What an input field shows while it is empty: darker than the typed text would be on the field.
constexpr engine::Color kPlaceholderColor{0.45f, 0.45f, 0.48f, 1.0f};

}  // namespace

namespace {

// Head of this thread's chain of live keepers, linked through outer_. It is returned by reference
// so that the constructor and destructor can replace it.
FixedReferenceSize*& InnermostFixed() {
    thread_local FixedReferenceSize* innermost = nullptr;
    return innermost;
}

}  // namespace

// The size is measured before this object joins the chain, so it comes from the real layout, or
// from an outer keeper of the same object if there is one.
FixedReferenceSize::FixedReferenceSize(const engine::GameObject& object)
    : object_(&object), size_(ReferenceSize(object)), outer_(InnermostFixed()) {
    InnermostFixed() = this;
}

// Restores the previous head, which is right only when keepers die in the reverse order of their
// making, as local variables do. Another order would leave a dead keeper in the chain or drop a
// live one.
FixedReferenceSize::~FixedReferenceSize() { InnermostFixed() = outer_; }

// Objects are matched by address. The result points into the keeper and dies with it, so
// ReferenceSize copies it at once.
const engine::Vector2* FixedReferenceSize::Kept(const engine::GameObject& object) {
    for (const FixedReferenceSize* f = InnermostFixed(); f; f = f->outer_)
        if (f->object_ == &object) return &f->size_;
    return nullptr;
}

engine::Vector2 ReferenceSize(const engine::GameObject& object) {
    // Asked first, since a kept size ends the climb through the parents here, for the object
    // itself and for whatever is measured inside it.
    if (const engine::Vector2* kept = FixedReferenceSize::Kept(object)) return *kept;
    if (IsRootCanvas(object)) return kReferenceScreen;
    const engine::Transform* parent = object.transform()->parent();
    const engine::Vector2 outer = parent ? ReferenceSize(*parent->gameObject()) : kReferenceScreen;
    const auto* rect = object.GetComponent<engine::RectTransform>();
    // An object without a rectangle is transparent to the layout: its children are measured
    // against the size of its parent.
    if (!rect) return outer;
    // The anchors' span of the parent plus the fixed extra of sizeDelta: anchors 0.25 to 0.75 in a
    // parent 1280 wide, with sizeDelta 0, give 640.
    return {(rect->anchorMax.x - rect->anchorMin.x) * outer.x + rect->sizeDelta.x,
            (rect->anchorMax.y - rect->anchorMin.y) * outer.y + rect->sizeDelta.y};
}

namespace {

void PlaceRect(engine::GameObject& object, engine::RectTransform& rect, UiBox box) {
    const engine::Transform* parent = object.transform()->parent();
    const engine::Vector2 outer = parent ? ReferenceSize(*parent->gameObject()) : kReferenceScreen;
    // A parent with no extent would mean dividing by zero. The divisor 1 lets the pixel values
    // through as anchors instead.
    const float w = outer.x > 0 ? outer.x : 1;
    const float h = outer.y > 0 ? outer.y : 1;
    // In a 1280 x 720 parent the box {320, 180, 640, 360} becomes anchors {0.25, 0.25} to {0.75,
    // 0.75}.
    rect.anchorMin = {box.x / w, box.y / h};
    rect.anchorMax = {(box.x + box.width) / w, (box.y + box.height) / h};
    // With no extra size or offset the rectangle is exactly the anchors' span, so ReferenceSize
    // gives back the box's size. Earlier values are overwritten, which lets Place move an object
    // again.
    rect.sizeDelta = engine::Vector2::zero();
    rect.anchoredPosition = engine::Vector2::zero();
    rect.pivot = {0.5f, 0.5f};
}

}  // namespace

void Place(engine::GameObject& object, UiBox box) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) rect = object.AddComponent<engine::RectTransform>();
    PlaceRect(object, *rect, box);
}

engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            bool shown) {
    // The parent is set at creation because PlaceRect measures it. Without a parent the box is
    // relative to the reference screen.
    engine::GameObject* object = scene.CreateObject(std::string(name), parent ? parent->transform() : nullptr);
    PlaceRect(*object, *object->AddComponent<engine::RectTransform>(), box);
    // Hiding does not disturb the layout: sizes are computed without regard to the active state,
    // so children can still be placed in a hidden element.
    if (!shown) object->SetActive(false);
    return object;
}

engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                          engine::Color color, bool shown) {
    engine::GameObject* object = Element(scene, parent, name, box, shown);
    object->AddComponent<engine::Image>()->color = color;
    return object;
}

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    std::string_view text, int fontSize) {
    auto* label = Element(scene, parent, name, box)->AddComponent<engine::Text>();
    label->text = std::string(text);
    label->fontSize = fontSize;
    label->color = kTextColor;
    // A label never hides the widget it sits on from the clicks.
    label->raycastTarget = false;
    return label;
}

engine::Image* Icon(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box, bool shown) {
    auto* image = Element(scene, parent, name, box, shown)->AddComponent<engine::Image>();
    // Like a label, an icon lets clicks through to the widget it lies on.
    image->raycastTarget = false;
    return image;
}

engine::Button* ButtonIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         std::string_view caption, bool shown) {
    return MakeButton(Element(scene, parent, name, box, shown), caption, scene);
}

engine::InputField* InputIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            bool password) {
    engine::GameObject* object = Element(scene, parent, name, box);
    object->AddComponent<engine::Image>()->color = kFieldColor;
    auto* field = object->AddComponent<engine::InputField>();
    if (password) field->contentType = engine::InputContentType::Password;
    return field;
}

engine::Toggle* ToggleIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         std::string_view caption) {
    // A square as wide as the box is high stays free on the left for the mark: in a 200 x 24
    // toggle the caption starts at 24 and is 176 wide.
    engine::GameObject* object = Element(scene, parent, name, box);
    object->AddComponent<engine::Image>()->color = kClear;
    auto* toggle = object->AddComponent<engine::Toggle>();
    // The box with its mark is the toggle's own drawing: nothing is laid over it to hide the state.
    Label(scene, object, InterfaceTexts::kCaption, {box.height, 0, box.width - box.height, box.height}, caption);
    return toggle;
}

engine::Slider* SliderIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box) {
    engine::GameObject* object = Element(scene, parent, name, box);
    object->AddComponent<engine::Image>()->color = kButtonColor;
    return object->AddComponent<engine::Slider>();
}

engine::Button* CloseButton(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            std::string_view caption, engine::GameObject* target) {
    engine::Button* button = ButtonIn(scene, parent, name, box, caption);
    // The listener holds a Ref rather than a raw pointer, because the button can outlive its
    // target. Once the Ref yields null, a click does nothing.
    engine::Ref<engine::GameObject> closes(target);
    button->onClick.AddListener([closes] {
        if (engine::GameObject* object = closes.get()) object->SetActive(false);
    });
    return button;
}

engine::Text* Localized(engine::Text* text, const ShellLabel& label) {
    if (LocalizationData* texts = LocalizationData::instance.get()) return texts->Register(text, label);
    engine::Log::Warn("interface: no localization to register \"{}\" with", label.en);
    // Without a registry the text is fixed to the Russian wording and will not follow the
    // language. A null text is tolerated on this path.
    if (text) text->text = std::string(label.ru);
    return text;
}

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    const ShellLabel& text, int fontSize) {
    // The explicit empty string_view selects the plain overload; the text itself is left to
    // Localized.
    return Localized(Label(scene, parent, name, box, std::string_view(), fontSize), text);
}

engine::Button* ButtonIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         const ShellLabel& caption, bool shown) {
    engine::Button* button = ButtonIn(scene, parent, name, box, std::string_view(), shown);
    Localized(CaptionOf(*button), caption);
    return button;
}

engine::InputField* InputIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            const ShellLabel& placeholder, bool password) {
    engine::InputField* field = InputIn(scene, parent, name, box, password);
    // Inset by 8 on both sides: a field 300 wide gets a hint from 8 to 292.
    engine::Text* hint = Label(scene, field->gameObject(), InterfaceTexts::kPlaceholder,
                               {8, 0, box.width - 16, box.height}, placeholder);
    // Label has set kTextColor, which is almost the colour of the field and would make the hint
    // unreadable there.
    hint->color = kPlaceholderColor;
    field->SetPlaceholder(hint);
    return field;
}

engine::Toggle* ToggleIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         const ShellLabel& caption) {
    engine::Toggle* toggle = ToggleIn(scene, parent, name, box, std::string_view());
    Localized(CaptionOf(*toggle), caption);
    return toggle;
}

engine::Button* CloseButton(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            const ShellLabel& caption, engine::GameObject* target) {
    engine::Button* button = CloseButton(scene, parent, name, box, std::string_view(), target);
    Localized(CaptionOf(*button), caption);
    return button;
}

SlotData* Cell(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
               ItemTagEquip kind, int slotIndex) {
    engine::GameObject* object = Element(scene, parent, name, box);
    auto* image = object->AddComponent<engine::Image>();
    // With y pointing up this is a strip along the bottom, 30% of the height: 19.2 in a cell of
    // 64.
    Label(scene, object, InterfaceTexts::kCellLabel, {0, 0, box.width, box.height * 0.3f}, "", 14);
    auto* cell = object->AddComponent<SlotData>();
    cell->type = kind;
    cell->slotIndex = slotIndex;
    // The cell keeps the empty look in filledCellLoot, and the image starts with the same sprite,
    // so a new cell appears empty.
    cell->filledCellLoot = SpriteNamed(std::string(InterfaceTexts::kEmptyCellSprite));
    cell->chieldImage = image;
    image->sprite = cell->filledCellLoot;
    object->AddComponent<engine::Button>();
    return cell;
}

UiBox GridBox(UiBox area, GridShape shape, int index) {
    // Guards the division and remainder below; a shape without columns becomes a single column.
    const int columns = shape.columns > 0 ? shape.columns : 1;
    const int row = index / columns;
    const int column = index % columns;
    const float step = shape.cell + shape.gap;
    // Rows go down while y goes up, hence the subtraction. With 4 columns, cell 64, gap 8 and an
    // area 300 high at the origin, index 5 is row 1, column 1: x 72, y 300 - 64 - 72 = 164. The
    // area's size does not limit the index; further rows continue below it.
    return {area.x + column * step, area.y + area.height - shape.cell - row * step, shape.cell, shape.cell};
}

std::vector<engine::Ref<engine::GameObject>> CellGrid(engine::Scene& scene, engine::GameObject* parent,
                                                      std::string_view prefix, UiBox area, GridShape shape,
                                                      int count, ItemTagEquip kind) {
    std::vector<engine::Ref<engine::GameObject>> cells;
    // One index serves as name suffix, grid position and slotIndex, so the three agree. A count of
    // zero or less gives an empty list.
    for (int i = 0; i < count; ++i)
        cells.emplace_back(
            Cell(scene, parent, std::string(prefix) + std::to_string(i), GridBox(area, shape, i), kind, i)
                ->gameObject());
    return cells;
}

engine::GameObject* RowHolder(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                              float step, bool horizontal) {
    engine::GameObject* view = Element(scene, parent, std::string(name) + "View", box);
    // Created without Element, since it is pinned to an edge of the view rather than given a box.
    engine::GameObject* holder = scene.CreateObject(std::string(name), view->transform());
    auto* rect = holder->AddComponent<engine::RectTransform>();
    if (horizontal) {
        // Pinned to the left edge at full height, with the pivot on that edge so that added width
        // extends to the right.
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 1};
        rect->pivot = {0, 0.5f};
    } else {
        // Pinned to the top edge at full width, with the pivot there so that added height extends
        // downwards.
        rect->anchorMin = {0, 1};
        rect->anchorMax = {1, 1};
        rect->pivot = {0.5f, 1};
    }
    // Leaves no extent along the stacking direction: in a 300 x 200 view the vertical holder
    // measures 300 x 0.
    rect->sizeDelta = engine::Vector2::zero();
    auto* stack = holder->AddComponent<RowStack>();
    stack->step = step;
    stack->horizontal = horizontal;
    return holder;
}

std::vector<engine::Ref<engine::GameObject>> Rows(engine::Scene& scene, engine::GameObject* parent,
                                                  std::string_view prefix, UiBox area, int count,
                                                  float rowHeight) {
    std::vector<engine::Ref<engine::GameObject>> rows;
    for (int i = 0; i < count; ++i) {
        // The box needs the row's bottom edge, hence i + 1: in an area 200 high at y 0, rows of 40
        // start at 160, then 120. These places are fixed, with no RowStack, so hiding a row leaves
        // its space empty.
        const UiBox box{area.x, area.y + area.height - (i + 1) * rowHeight, area.width, rowHeight};
        engine::GameObject* row = Element(scene, parent, std::string(prefix) + std::to_string(i), box);
        // Made before the icon to be the first child. It leaves a square at the left, where the
        // icon sits with a margin of 2: 36 x 36 in a row of 40.
        Label(scene, row, InterfaceTexts::kRowText, {rowHeight, 0, area.width - rowHeight, rowHeight}, "", 16);
        Icon(scene, row, InterfaceTexts::kRowIcon, {2, 2, rowHeight - 4, rowHeight - 4});
        rows.emplace_back(row);
    }
    return rows;
}

}  // namespace ui_builder
