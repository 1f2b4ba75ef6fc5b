#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

union SDL_Event;

namespace engine {

class Scene;

// Hands the window's mouse and keyboard to the scene: a click goes to the topmost interactable
// widget under it (it runs when the button is released over the widget it was pressed on); a
// press where the screens take no clicks goes to the nearest collider under it in the main camera's
// view (OnMouseDown); the left button (and a touch, which SDL turns into it) is the primary one;
// typing goes to the focused input field (Return ends the edit and submits it); WASD and the arrow keys drive
// the thumb-stick; every other key, and those too, pass to Keys by name.
class InputRouter {
public:
    // `screenHeight` turns the window's y (down from the top) into the screen's (up).
    void Handle(const SDL_Event& event, const Scene& scene, int screenHeight);
    // The widget held down under the mouse, drawn pressed; none when released.
    const Selectable* pressed() const { return pressed_.get(); }
    // Lets go of everything held (the window lost focus).
    void Release();
    // The window's text input follows the focus: on while an input field has it (however it got
    // it: a click, or the game focusing one), off otherwise.
    void SyncTextInput();

private:
    void MouseDown(const Scene& scene, float x, float y);
    void MouseUp(const Scene& scene, float x, float y);
    void Drag(float x);
    void Key(int keycode, bool down, bool repeat);
    void UpdateStick();

    Ref<Selectable> pressed_;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace engine
