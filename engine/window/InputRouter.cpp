/*
 * Turns SDL events into widget actions and into the input state that the game reads. A left press
 * stores the widget under it in pressed_, later motion drags that widget, and the release clicks
 * it if the pointer is still over it. Keys go to the focused text field if there is one, otherwise
 * to Keys and, for the steering keys, to ThumbStick. Focus is not stored here but read from
 * Selectable::selected() each time. Losing the window's focus drops the held widget, the mouse
 * button and the steering.
 */
#include "engine/window/InputRouter.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"
#include "engine/input/PointerPress.h"
#include "engine/input/ThumbStick.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// A selected field that is not interactable counts as no focus, so keys go to the game instead.
InputField* FocusedField() {
    auto* field = dynamic_cast<InputField*>(Selectable::selected());
    return field && field->IsInteractable() ? field : nullptr;
}

void EndEdit(InputField* field) {
    if (field) field->onEndEdit.Invoke(field->text());
}

void EraseLastCharacter(InputField& field) {
    std::string text = field.text();
    if (text.empty()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to remove a whole character: in 61 C3 A9
    // the cut moves from 2 to 1, leaving 61.
    size_t cut = text.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    field.SetText(text);
}

std::string KeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters because tolower is undefined for negative values, which the bytes of
    // non-ASCII key names can be where char is signed.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void InputRouter::Handle(const SDL_Event& e, const Scene& scene, int screenHeight) {
    // SDL counts rows from the top and the UI from the bottom. The added half aims at the pixel's
    // centre: at height 600, row 0 becomes 599.5 and row 599 becomes 0.5.
    const float h = static_cast<float>(screenHeight);
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                MouseDown(scene, static_cast<float>(e.button.x) + 0.5f, h - static_cast<float>(e.button.y) - 0.5f);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                MouseUp(scene, static_cast<float>(e.button.x) + 0.5f, h - static_cast<float>(e.button.y) - 0.5f);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.state & SDL_BUTTON_LMASK) Drag(static_cast<float>(e.motion.x) + 0.5f);
            break;
        case SDL_TEXTINPUT:
            // Typed text arrives as UTF-8 and is appended at the end, as there is no cursor
            // position within a field.
            if (InputField* field = FocusedField()) field->SetText(field->text() + e.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_WINDOWEVENT:
            // The releases of held buttons and keys may go to another window, so they are let go
            // here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Release();
            break;
        default:
            break;
    }
}

void InputRouter::SyncTextInput() {
    const bool editing = FocusedField() != nullptr;
    // SDL is called only when its state differs from the focus, which makes this cheap to call
    // repeatedly.
    if (editing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (editing) SDL_StartTextInput();
    else SDL_StopTextInput();
}

void InputRouter::MouseDown(const Scene& scene, float x, float y) {
    MouseButtons::Set(MouseButtons::kPrimary, true);
    Selectable* target = HitTest(scene, {x, y});
    // Must be read before Select() below moves the focus, or the field being left could not be
    // told that its edit ended.
    InputField* editing = FocusedField();
    // Stored even when null, so that after a press on nothing the following drag and release do
    // nothing.
    pressed_ = target;
    if (!target) {
        // Only where the screens take no clicks does a press reach the world behind them.
        if (!CoveredByUi(scene, {x, y})) PressWorldAt(scene, {x, y});
        // The selection is not touched on this path: no onEndEdit is sent from here.
        return;
    }
    if (editing && editing != target) EndEdit(editing);
    target->Select();
    if (dynamic_cast<InputField*>(target)) SDL_StartTextInput();
    else SDL_StopTextInput();
    // Moves a slider to the pressed point at once, without waiting for motion; for other widgets
    // it returns without effect.
    Drag(x);
}

void InputRouter::MouseUp(const Scene& scene, float x, float y) {
    MouseButtons::Set(MouseButtons::kPrimary, false);
    Selectable* held = pressed_.get();
    // Cleared before any click handler runs, so nothing counts as held while it does. Sliding off
    // a widget before letting go cancels its click.
    pressed_ = nullptr;
    if (!held || HitTest(scene, {x, y}) != held) return;
    if (auto* button = dynamic_cast<Button*>(held)) button->Click();
    else if (auto* toggle = dynamic_cast<Toggle*>(held)) toggle->Click();
}

void InputRouter::Drag(float x) {
    auto* slider = dynamic_cast<Slider*>(pressed_.get());
    if (!slider || !slider->IsInteractable()) return;
    const Rect r = ScreenRectOf(*slider->gameObject());
    if (r.width <= 0) return;
    // For a slider at x 100 and 200 wide, a pointer at 150 gives 0.25, which on a range of 0 to 10
    // sets 2.5. Beyond either end the value stays at that limit.
    const float f = std::clamp((x - r.x) / r.width, 0.0f, 1.0f);
    slider->SetValue(slider->minValue() + f * (slider->maxValue() - slider->minValue()));
}

void InputRouter::Key(int keycode, bool down, bool repeat) {
    if (InputField* field = FocusedField(); field && down) {
        // Keys typed into a field are the field's, not the game's. Releases still reach the game, so
        // that a key held when the field took the focus does not stay held there.
        if (keycode == SDLK_BACKSPACE) {
            EraseLastCharacter(*field);
        } else if (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) {
            EndEdit(field);
            // The text is read again here, so a change made by an onEndEdit handler is what gets
            // submitted.
            field->onSubmit.Invoke(field->text());
        }
        return;
    }
    // Repeats are dropped only after the field has had its turn: a held Backspace keeps erasing,
    // while the game sees a single press.
    if (repeat) return;
    bool steering = true;
    switch (keycode) {
        case SDLK_a: case SDLK_LEFT: left_ = down; break;
        case SDLK_d: case SDLK_RIGHT: right_ = down; break;
        case SDLK_w: case SDLK_UP: up_ = down; break;
        case SDLK_s: case SDLK_DOWN: down_ = down; break;
        default: steering = false; break;
    }
    if (steering) UpdateStick();
    Keys::Set(KeyName(keycode), down);
}

void InputRouter::UpdateStick() {
    // Opposite keys cancel out: left, right and up together give (0, 1), which counts as straight
    // and is not scaled.
    const float x = (right_ ? 1.0f : 0.0f) - (left_ ? 1.0f : 0.0f);
    const float y = (up_ ? 1.0f : 0.0f) - (down_ ? 1.0f : 0.0f);
    // A thumb-stick pushed to its rim is a unit vector: two keys at once push it diagonally, not
    // farther, so walking diagonally is no faster than straight.
    const float scale = x != 0.0f && y != 0.0f ? std::sqrt(0.5f) : 1.0f;
    ThumbStick::Set(x * scale, y * scale);
}

void InputRouter::Release() {
    pressed_ = nullptr;
    MouseButtons::Set(MouseButtons::kPrimary, false);
    // Remembered before the flags are cleared, so that the stick is recentred only if these keys
    // were pushing it.
    const bool wasSteering = left_ || right_ || up_ || down_;
    left_ = right_ = up_ = down_ = false;
    if (wasSteering) UpdateStick();
}

}  // namespace engine
