#include "app/WidgetCommands.h"

#include "app/ClientTexts.h"
#include "app/ObjectPaths.h"
#include "engine/core/GameObject.h"
#include "engine/input/Keys.h"
#include "engine/input/ThumbStick.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

WidgetReport DescribeWidgets(const engine::GameObject& object) {
    WidgetReport r;
    if (auto* field = object.GetComponent<engine::InputField>()) r.text = field->text();
    else if (auto* text = object.GetComponent<engine::Text>()) r.text = text->text;
    if (auto* image = object.GetComponent<engine::Image>(); image && image->sprite) r.sprite = image->sprite->name;
    return r;
}

bool TapObject(engine::GameObject& object, std::string& error) {
    if (auto* button = object.GetComponent<engine::Button>()) {
        if (button->Click()) return true;
        error = client_texts::kNotClickable + PathOf(object);
        return false;
    }
    if (auto* toggle = object.GetComponent<engine::Toggle>()) {
        if (toggle->Click()) return true;
        error = client_texts::kNotClickable + PathOf(object);
        return false;
    }
    error = client_texts::kNotAButton + PathOf(object);
    return false;
}

bool TypeInto(engine::GameObject& object, const std::string& text, std::string& error) {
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
    if (engine::ThumbStick::Set(x, y)) return true;
    error = std::string(client_texts::kUsage) + "stick X Y, each in [-1, 1]";
    return false;
}

bool SetKey(const std::string& name, bool down, std::string&) {
    engine::Keys::Set(name, down);
    return true;
}
