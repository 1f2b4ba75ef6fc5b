#pragma once

#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/EnumText.h"

// What stops a content load: the message names the file, the record and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one record of a content file, remembering which it read so that any other
// field is refused as unknown. Every problem throws a ContentError naming file, record and field.
class ContentRecord {
public:
    ContentRecord(const nlohmann::json& value, std::string file, std::string record, std::string prefix = {});

    // Names the record in messages once it is known, e.g. "item 105".
    void SetRecord(std::string record) { record_ = std::move(record); }
    const std::string& File() const { return file_; }
    // How messages name this record, and the path of fields leading to it ("UnitSet.").
    const std::string& Record() const { return record_; }
    const std::string& Prefix() const { return prefix_; }

    // The field's value (now counted as read), or nullptr when it is absent.
    const nlohmann::json* Field(std::string_view field);

    void Read(std::string_view field, int& out);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, std::vector<int>& out);
    int RequiredInt(std::string_view field);

    template <typename E>
    void ReadEnum(std::string_view field, E& out) {
        const nlohmann::json* value = Field(field);
        if (!value) return;
        if (!value->is_string()) Fail(field, "expected the name of a member");
        auto member = EnumFromName<E>(value->get_ref<const std::string&>());
        if (!member) Fail(field, "\"" + value->get<std::string>() + "\" names no member");
        out = *member;
    }

    // A list of records: `each` reads one element (named "field[i]" in messages); fields it leaves
    // unread are refused.
    void ForEach(std::string_view field, const std::function<void(ContentRecord& element)>& each);

    // An id that must name an existing record: `find` returns whether it does. Absent or null: nothing.
    std::optional<int> ReadReference(std::string_view field, std::string_view kind,
                                     const std::function<bool(int)>& find);

    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    void RefuseUnknownFields() const;

private:
    const nlohmann::json& value_;
    std::string file_;
    std::string record_;
    std::string prefix_;
    std::set<std::string, std::less<>> read_;
};
