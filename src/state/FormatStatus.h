#pragma once

#include <string>
#include <string_view>

// How reading a text form ended. A number field that is not a decimal number stops the reader: what
// it appended before stays in the list, and the caller decides how to go on.
class [[nodiscard]] FormatStatus {
public:
    static FormatStatus Ok() { return FormatStatus(); }
    // `field` is the text that is not a number (kept short: it may come from a peer).
    static FormatStatus Failure(std::string_view field) {
        FormatStatus status;
        status.ok_ = false;
        status.field_ = std::string(field.substr(0, 40));
        return status;
    }

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& field() const { return field_; }

private:
    bool ok_ = true;
    std::string field_;
};
