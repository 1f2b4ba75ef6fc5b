/*
 * Every change of the text, typed or set by code, goes through SetText, which cuts it, stores it,
 * refreshes the placeholder and then tells the listeners.
 */
#include "engine/ui/InputField.h"

namespace engine {

namespace {
// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// The first `limit` characters of `text` (all of it when limit <= 0), never cutting one apart.
std::string_view FirstCharacters(std::string_view text, int limit) {
    if (limit <= 0) return text;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // The cut falls where the first character past the limit begins: with limit 2, "aéb" keeps
        // the 3 bytes of "aé".
        if (StartsCharacter(text[i]) && seen++ == limit) return text.substr(0, i);
    }
    return text;
}
}  // namespace

void InputField::SetText(std::string_view text) {
    const std::string_view kept = FirstCharacters(text, characterLimit_);
    if (kept == text_) return;
    text_ = std::string(kept);
    ShowPlaceholder();
    onValueChanged.Invoke(text_);
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    ShowPlaceholder();
}

void InputField::ShowPlaceholder() {
    if (Graphic* graphic = placeholder_.get()) graphic->SetEnabled(text_.empty());
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(std::string(text_));
}

std::string InputField::displayText() const {
    if (contentType != InputContentType::Password) return text_;
    std::string masked;
    for (char byte : text_)
        if (StartsCharacter(byte)) masked += '*';
    return masked;
}

bool InputField::Enter(std::string_view typed) {
    if (!IsInteractable()) return false;
    SetText(typed);
    // Runs even when the typed text equals the old one and onValueChanged stayed silent.
    onEndEdit.Invoke(text_);
    return true;
}

}  // namespace engine
