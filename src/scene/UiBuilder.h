#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "shell/Localization.h"
#include "state/Enumerations.h"

class SlotData;

// Building blocks of the interface tree, laid out in a 1280 x 720 reference screen. A box is given in
// reference pixels relative to its parent's bottom-left corner (y up) and becomes anchors, so the
// layout scales with the screen.
namespace ui_builder {

struct UiBox {
    float x = 0, y = 0, width = 0, height = 0;
};

inline constexpr engine::Vector2 kReferenceScreen{1280.0f, 720.0f};
inline constexpr UiBox kFullScreen{0, 0, 1280, 720};
// The close control of a full-screen module, left of the settings button in the top-right corner.
inline constexpr UiBox kScreenCloseBox{1050, 652, 64, 56};

// Colours of the interface's plain shapes until art exists.
inline constexpr engine::Color kScreenColor{0.08f, 0.09f, 0.11f, 0.92f};
inline constexpr engine::Color kWindowColor{0.16f, 0.17f, 0.20f, 0.96f};
inline constexpr engine::Color kButtonColor{0.32f, 0.36f, 0.42f, 1.0f};
// The chosen button of a group (the language, the character slot).
inline constexpr engine::Color kChosenColor{0.18f, 0.45f, 0.75f, 1.0f};
inline constexpr engine::Color kFieldColor{0.95f, 0.95f, 0.95f, 1.0f};
inline constexpr engine::Color kTextColor{0.95f, 0.95f, 0.92f, 1.0f};
inline constexpr engine::Color kClear{0, 0, 0, 0};

// The size in reference pixels of an object's rectangle (a root canvas: the reference screen).
engine::Vector2 ReferenceSize(const engine::GameObject& object);
// While it lives (on this thread), `object` measures as the size it has when this is made, without a
// look at its parents or components: for a template that places many elements in a root whose size it
// has just fixed, and does not change while it places them.
class FixedReferenceSize {
public:
    explicit FixedReferenceSize(const engine::GameObject& object);
    ~FixedReferenceSize();
    FixedReferenceSize(const FixedReferenceSize&) = delete;
    FixedReferenceSize& operator=(const FixedReferenceSize&) = delete;

    // The size kept for `object` by a live one, innermost first; none when no live one keeps it.
    static const engine::Vector2* Kept(const engine::GameObject& object);

private:
    const engine::GameObject* object_;
    engine::Vector2 size_;
    FixedReferenceSize* outer_;
};
// Anchors the object's RectTransform (added when missing) to `box` within its parent.
void Place(engine::GameObject& object, UiBox box);

// An element without graphic: a container or a layer.
engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            bool shown = true);
// An element with a plain background that takes the clicks on it.
engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                          engine::Color color, bool shown = true);
engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    std::string_view text, int fontSize = 18);
engine::Image* Icon(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    bool shown = true);
// A button with its caption as its first child.
engine::Button* ButtonIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         std::string_view caption, bool shown = true);
engine::InputField* InputIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            bool password = false);
engine::Toggle* ToggleIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         std::string_view caption);
engine::Slider* SliderIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box);
// A button that hides `target` (a dismiss control).
engine::Button* CloseButton(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            std::string_view caption, engine::GameObject* target);

// The same widgets with their texts registered with the localization, so that they follow the
// language: the label, the caption of a button or toggle, the placeholder of an input field (a
// child "placeholder" shown while the field is empty).
engine::Text* Localized(engine::Text* text, const ShellLabel& label);
engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                    const ShellLabel& text, int fontSize = 18);
engine::Button* ButtonIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         const ShellLabel& caption, bool shown = true);
engine::InputField* InputIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            const ShellLabel& placeholder, bool password = false);
engine::Toggle* ToggleIn(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                         const ShellLabel& caption);
engine::Button* CloseButton(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                            const ShellLabel& caption, engine::GameObject* target);

// An item cell: an image showing `emptyLook`, its label as the first child, a SlotData of `kind`
// with `slotIndex` and its own empty look, and a button that takes the taps.
SlotData* Cell(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
               ItemTagEquip kind, int slotIndex);

// A grid of `count` cells named prefix + index, filled row by row from the top-left of `area`.
struct GridShape {
    int columns = 1;
    float cell = 64;
    float gap = 8;
};
std::vector<engine::Ref<engine::GameObject>> CellGrid(engine::Scene& scene, engine::GameObject* parent,
                                                      std::string_view prefix, UiBox area, GridShape shape,
                                                      int count, ItemTagEquip kind);
// The box of entry `index` of such a grid.
UiBox GridBox(UiBox area, GridShape shape, int index);

// A holder for rows created at run time: a viewport element `name`View at `box` whose child `name` is
// pinned to the viewport's top with no height of its own, and stacks its rows `step` apart.
engine::GameObject* RowHolder(engine::Scene& scene, engine::GameObject* parent, std::string_view name, UiBox box,
                              float step, bool horizontal = false);

// Rows (an image with a label as the first child) stacked from the top of `area`.
std::vector<engine::Ref<engine::GameObject>> Rows(engine::Scene& scene, engine::GameObject* parent,
                                                  std::string_view prefix, UiBox area, int count,
                                                  float rowHeight);

}  // namespace ui_builder
