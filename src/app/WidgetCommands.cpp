/*
 * Carries out a user's taps, typing, stick and key input, and reports what an object's widgets
 * show. TapObject and TypeInto pick the first matching component on the object and let it accept
 * or refuse the action; a refusal becomes a reason in `error`. An object with a collider but no
 * button or toggle goes to PressInWorld, which checks the view, covering screens and what lies in
 * front before it sends the press.
 */
#include "app/WidgetCommands.h"

#include <charconv>
#include <cmath>
#include <string>
#include <utility>

#include "app/ClientTexts.h"
#include "app/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keys.h"
#include "engine/input/MouseButtons.h"
#include "engine/input/PointerPress.h"
#include "engine/input/ThumbStick.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

WidgetReport DescribeWidgets(const engine::GameObject& object) {
    WidgetReport r;
    if (auto* field = object.GetComponent<engine::InputField>()) r.text = field->text();
    else if (auto* text = object.GetComponent<engine::Text>()) {
        r.text = text->text;
        if (std::string visible = text->visibleText(); visible != text->text) r.shows = std::move(visible);
    }
    if (auto* image = object.GetComponent<engine::Image>()) {
        if (image->sprite) r.sprite = image->sprite->name;
        // A bar at 0.4 reports 0.4; a full image, at 1, leaves fill empty.
        if (image->fillAmount() < 1.0f) r.fill = image->fillAmount();
        r.color = std::array<float, 4>{image->color.r, image->color.g, image->color.b, image->color.a};
    }
    return r;
}

namespace {

// A tap on a world object is the press the window's pointer makes where the main camera shows
// the collider's centre, so it reaches only what a user could press there.
bool PressInWorld(engine::GameObject& object, engine::Collider& collider, std::string& error) {
    const engine::Scene& scene = *object.scene();
    const engine::Camera* camera = engine::Camera::MainOf(scene);
    const engine::Vector3 at = camera ? camera->WorldToScreenPoint(collider.bounds().center()) : engine::Vector3{};
    // The z test turns away a point behind the camera, which could still project to x and y inside
    // the screen. The upper bounds are exclusive: on a screen 1280 wide, 1279.5 passes and 1280
    // does not.
    const bool onScreen = camera && at.z > 0.0f && at.x >= 0.0f && at.y >= 0.0f &&
                          at.x < static_cast<float>(engine::Screen::width()) &&
                          at.y < static_cast<float>(engine::Screen::height());
    const engine::Vector2 point{at.x, at.y};
    if (!onScreen) {
        error = client_texts::kNotInView + PathOf(object);
        return false;
    }
    if (engine::CoveredByUi(scene, point)) {
        error = client_texts::kCoveredByScreens + PathOf(object);
        return false;
    }
    engine::Collider* under = engine::ColliderUnderPointer(scene, point);
    // Objects are compared, not colliders, so another collider of the same object in front still
    // counts; the press then goes to that one.
    if (!under || under->gameObject() != &object) {
        error = client_texts::kHiddenBehind + PathOf(object);
        return false;
    }
    // The button is down while the press is handled, so that the mouse state agrees with the
    // message, and up again before this returns.
    engine::MouseButtons::Set(engine::MouseButtons::kPrimary, true);
    engine::SendMouseDown(*under);
    engine::MouseButtons::Set(engine::MouseButtons::kPrimary, false);
    return true;
}

}  // namespace

bool TapObject(engine::GameObject& object, std::string& error) {
    if (auto* button = object.GetComponent<engine::Button>()) {
        // A button that refuses the click ends the tap here: the toggle and collider below are not
        // tried.
        if (button->Click()) return true;
        error = client_texts::kNotClickable + PathOf(object);
        return false;
    }
    if (auto* toggle = object.GetComponent<engine::Toggle>()) {
        if (toggle->Click()) return true;
        error = client_texts::kNotClickable + PathOf(object);
        return false;
    }
    if (auto* collider = object.GetComponent<engine::Collider>()) return PressInWorld(object, *collider, error);
    error = client_texts::kNotAButton + PathOf(object);
    return false;
}

// A slider takes the number typed as its value, as a drag to it would.
bool SlideTo(engine::Slider& slider, const std::string& text, std::string& error) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "2.5" passes, while "2.5x" stops at the x and an empty text
    // fails to parse. from_chars also reads "inf" and "nan", hence the isfinite test.
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
        error = client_texts::kNotASliderValue + text;
        return false;
    }
    // Checked after the number, so a bad number is the reason given even when the slider is
    // locked.
    if (!slider.IsInteractable()) {
        error = client_texts::kNotEditable + PathOf(*slider.gameObject());
        return false;
    }
    slider.SetValue(static_cast<float>(value));
    return true;
}

bool TypeInto(engine::GameObject& object, const std::string& text, std::string& error) {
    if (auto* slider = object.GetComponent<engine::Slider>()) return SlideTo(*slider, text, error);
    auto* field = object.GetComponent<engine::InputField>();
    if (!field) {
        error = client_texts::kNotAnInputField + PathOf(object);
        return false;
    }
    if (field->Enter(text)) return true;
    error = client_texts::kNotEditable + PathOf(object);
    return false;
}

bool SetStick(float x, float y, std::string& error) {
    // Set judges the range; its refusal is answered with the usage text.
    if (engine::ThumbStick::Set(x, y)) return true;
    error = std::string(client_texts::kUsage) + "stick X Y, each in [-1, 1]";
    return false;
}

bool SetKey(const std::string& name, bool down, std::string&) {
    engine::Keys::Set(name, down);
    return true;
}
