#include "app/WidgetCommands.h"

#include "app/ClientTexts.h"

WidgetReport DescribeWidgets(const engine::GameObject&) { return {}; }

bool TapObject(engine::GameObject&, std::string& error) {
    error = client_texts::kNoUiYet;
    return false;
}

bool TypeInto(engine::GameObject&, const std::string&, std::string& error) {
    error = client_texts::kNoUiYet;
    return false;
}

bool SetStick(float, float, std::string& error) {
    error = client_texts::kNoInputYet;
    return false;
}

bool SetKey(const std::string&, bool, std::string& error) {
    error = client_texts::kNoInputYet;
    return false;
}
