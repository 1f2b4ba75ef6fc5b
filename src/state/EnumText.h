#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "state/NumberText.h"

// Name tables of the enumerations. Each enumeration specialises `EnumNames` with its members in
// declaration order; a member's name is written exactly as declared.
template <typename E>
struct EnumNames;

template <typename E>
using EnumMember = std::pair<E, std::string_view>;

// The member's name; a value that has no member writes as its decimal number.
template <typename E>
void AppendEnumText(std::string& out, E value) {
    for (const auto& [member, name] : EnumNames<E>::members)
        if (member == value) {
            out.append(name);
            return;
        }
    NumberText::AppendInt(out, static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

template <typename E>
std::string EnumText(E value) {
    std::string out;
    AppendEnumText(out, value);
    return out;
}

// The member named letter for letter (case matters), or nothing.
template <typename E>
std::optional<E> EnumFromName(std::string_view text) {
    for (const auto& [member, name] : EnumNames<E>::members)
        if (name == text) return member;
    return std::nullopt;
}

// A member's name reads as that member and a decimal text as its value (with or without a member of
// that value); anything else reads as nothing.
template <typename E>
std::optional<E> EnumFromText(std::string_view text) {
    if (auto member = EnumFromName<E>(text)) return member;
    if (auto number = NumberText::ParseInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}
