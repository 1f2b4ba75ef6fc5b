/*
 * Reads values out of server messages and replaces whatever cannot be read with an empty or zero
 * value, so that callers need no error path. Text, Int and Float go through one lookup that
 * accepts strings only, and the numbers are then parsed from that string. Object, Count and At
 * hand nested data to the engine's JSON reader.
 */
#include "net/MessageRead.h"

#include "engine/net/Json.h"
#include "state/NumberText.h"

namespace {

// One object for the whole run: At returns a reference, so its fallback has to outlive the call.
const MessageRead::Json& EmptyObject() {
    static const MessageRead::Json empty = MessageRead::Json::object();
    return empty;
}

// The text at `key` without a copy; null when it is not one.
const std::string* TextAt(const MessageRead::Json& message, std::string_view key) {
    // The returned pointer leads into `message` itself and is good only while that message exists
    // unchanged.
    if (!message.is_object()) return nullptr;
    const auto found = message.find(key);
    if (found == message.end() || !found->is_string()) return nullptr;
    return found->get_ptr<const std::string*>();
}

}  // namespace

bool MessageRead::Has(const Json& message, std::string_view key) { return engine::JsonRead::Has(message, key); }

std::string MessageRead::Text(const Json& message, std::string_view key) {
    const std::string* text = TextAt(message, key);
    return text ? *text : std::string();
}

int MessageRead::Int(const Json& message, std::string_view key) {
    int value = 0;
    // The parse result is not checked because a failure reads as 0. "12" gives 12, while a bare
    // JSON number 12 is not a string and gives 0.
    if (const std::string* text = TextAt(message, key)) NumberText::TryParseInt(*text, value);
    return value;
}

float MessageRead::Float(const Json& message, std::string_view key) {
    float value = 0;
    if (const std::string* text = TextAt(message, key)) NumberText::TryParseFloat(*text, value);
    return value;
}

const MessageRead::Json& MessageRead::Object(const Json& message, std::string_view key) {
    return engine::JsonRead::Object(message, key);
}

std::size_t MessageRead::Count(const Json& message, std::string_view key) {
    return engine::JsonRead::Count(engine::JsonRead::Field(message, key));
}

const MessageRead::Json& MessageRead::At(const Json& message, std::string_view key, std::size_t index) {
    const Json& element = engine::JsonRead::At(engine::JsonRead::Field(message, key), index);
    // An element of another type, such as a string inside the array, is swapped for the empty
    // object, so reading its fields yields "" and 0.
    return element.is_object() ? element : EmptyObject();
}
