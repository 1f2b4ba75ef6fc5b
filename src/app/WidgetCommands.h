#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

// What `dump` shows of an object's widgets.
struct WidgetReport {
    std::optional<std::string> text;
    // What a label displays where its markup changes that (colour tags interpreted); none where it
    // shows its text as it is.
    std::optional<std::string> shows;
    std::optional<std::string> sprite;
    std::optional<float> fill;  // an image shown only in part (a bar, a cool-down)
    std::optional<std::array<float, 4>> color;  // an image's tint, red, green, blue and alpha
};
WidgetReport DescribeWidgets(const engine::GameObject& object);

// The user's actions on widgets and input. Each answers false with a reason in `error`. A tap
// on an object with a collider and no button presses it in the world (OnMouseDown).
bool TapObject(engine::GameObject& object, std::string& error);
bool TypeInto(engine::GameObject& object, const std::string& text, std::string& error);
bool SetStick(float x, float y, std::string& error);
bool SetKey(const std::string& name, bool down, std::string& error);
