/*
 * Reads typed values out of one JSON object and turns a problem into a ContentError naming file,
 * record and field. The readers fetch values through Field, which notes each name it finds in
 * read_; RefuseUnknownFields reports keys not noted there, so it has to run after the last read.
 * An absent optional field leaves the caller's variable untouched, so defaults survive. ForEach
 * wraps list elements in child records whose longer prefix gives messages the full path.
 */
#include "state/ContentRecord.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "state/NumberText.h"

ContentRecord::ContentRecord(const nlohmann::json& value, std::string file, std::string record, std::string prefix)
    : value_(value), file_(std::move(file)), record_(std::move(record)), prefix_(std::move(prefix)) {
    if (!value_.is_object()) {
        if (prefix_.empty()) throw ContentError(file_ + ": " + record_ + ": expected an object of fields");
        std::string field = prefix_.substr(0, prefix_.size() - 1);  // without the trailing "."
        throw ContentError(file_ + ": " + record_ + ": field \"" + field + "\": expected an object of fields");
    }
}

// A field counts as read once it is found, even if its value is null or later fails a type check.
const nlohmann::json* ContentRecord::Field(std::string_view field) {
    auto found = value_.find(std::string(field));
    if (found == value_.end()) return nullptr;
    read_.emplace(field);
    return &*found;
}

namespace {

// A JSON whole number within the int range; nothing for anything else.
std::optional<int> AsInt(const nlohmann::json& value, bool& outOfRange) {
    outOfRange = false;
    // Unsigned comes first because is_number_integer is also true for unsigned values, and one
    // above the long long range would be converted wrongly. A value such as 3.0 is stored as a
    // float, matches neither branch and is reported as not whole.
    if (value.is_number_unsigned()) {
        auto number = value.get<unsigned long long>();
        if (number <= static_cast<unsigned long long>(INT_MAX)) return static_cast<int>(number);
        outOfRange = true;
    } else if (value.is_number_integer()) {
        auto number = value.get<long long>();
        if (number >= INT_MIN && number <= INT_MAX) return static_cast<int>(number);
        outOfRange = true;
    }
    return std::nullopt;
}

}  // namespace

void ContentRecord::Read(std::string_view field, int& out) {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    bool outOfRange = false;
    auto number = AsInt(*value, outOfRange);
    if (!number) Fail(field, outOfRange ? "out of the integer range" : "expected a whole number");
    out = *number;
}

void ContentRecord::Read(std::string_view field, float& out) {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    if (!value->is_number()) Fail(field, "expected a number");
    double number = value->get<double>();
    // Checked before the cast, since converting a double beyond the float range is undefined; 1e39
    // stops here.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) Fail(field, "out of the float range");
    out = static_cast<float>(number);
}

void ContentRecord::Read(std::string_view field, std::string& out) {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    if (!value->is_string()) Fail(field, "expected a text");
    out = value->get<std::string>();
}

void ContentRecord::Read(std::string_view field, std::vector<int>& out) {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    if (!value->is_array()) Fail(field, "expected a list of whole numbers");
    // The list in the file replaces any default entries instead of adding to them.
    out.clear();
    for (size_t i = 0; i < value->size(); ++i) {
        bool outOfRange = false;
        auto number = AsInt((*value)[i], outOfRange);
        if (!number)
            Fail(std::string(field) + "[" + NumberText::FormatInt(static_cast<long long>(i)) + "]",
                 outOfRange ? "out of the integer range" : "expected a whole number");
        out.push_back(*number);
    }
}

int ContentRecord::RequiredInt(std::string_view field) {
    // Read would silently leave 0 for an absent field, so presence is tested first.
    if (!value_.contains(std::string(field))) Fail(field, "missing");
    int out = 0;
    Read(field, out);
    return out;
}

void ContentRecord::ForEach(std::string_view field, const std::function<void(ContentRecord& element)>& each) {
    const nlohmann::json* value = Field(field);
    if (!value) return;
    if (!value->is_array()) Fail(field, "expected a list");
    for (size_t i = 0; i < value->size(); ++i) {
        // With prefix "a[1]." and field "b", the third element gets "a[1].b[2].".
        std::string name = prefix_ + std::string(field) + "[" + NumberText::FormatInt(static_cast<long long>(i)) + "].";
        ContentRecord element((*value)[i], file_, record_, std::move(name));
        each(element);
        // Each element has its own read_, so its keys are checked here, once the callback has read
        // them.
        element.RefuseUnknownFields();
    }
}

std::optional<int> ContentRecord::ReadReference(std::string_view field, std::string_view kind,
                                                const std::function<bool(int)>& find) {
    const nlohmann::json* value = Field(field);
    // Absent and null both mean no reference; any other value must be an id that find accepts.
    if (!value || value->is_null()) return std::nullopt;
    int id = 0;
    Read(field, id);
    if (!find(id)) Fail(field, "no " + std::string(kind) + " has id " + NumberText::FormatInt(id));
    return id;
}

void ContentRecord::Fail(std::string_view field, std::string_view problem) const {
    throw ContentError(file_ + ": " + record_ + ": field \"" + prefix_ + std::string(field) + "\": " +
                       std::string(problem));
}

void ContentRecord::RefuseUnknownFields() const {
    for (auto it = value_.begin(); it != value_.end(); ++it)
        if (read_.find(it.key()) == read_.end()) Fail(it.key(), "unknown field");
}
