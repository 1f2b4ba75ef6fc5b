#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputContentType.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

// A one-line text entry. Lengths count characters (UTF-8 code points), not bytes.
class InputField final : public Selectable {
public:
    InputContentType contentType = InputContentType::Standard;
    // Run with the new text whenever it changes.
    UiEvent<std::string> onValueChanged;
    // Run with the text when the user finishes editing.
    UiEvent<std::string> onEndEdit;
    // Run with the text when the user presses Return in the field (after onEndEdit), as a form is sent.
    UiEvent<std::string> onSubmit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; onValueChanged runs if the text changed.
    void SetText(std::string_view text);

    // 0: no limit. A new limit also cuts the current text.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    // What the field shows: the text, or one '*' per character for a password.
    std::string displayText() const;

    // A graphic (usually a text child telling what to type) shown only while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* graphic);

    // The user replaces the text with `typed` and ends the edit: SetText, then onEndEdit.
    // Only while IsInteractable(); answers whether it happened.
    bool Enter(std::string_view typed);

private:
    void ShowPlaceholder();

    std::string text_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
};

}  // namespace engine
