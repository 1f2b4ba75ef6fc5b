#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Numbers as text, the same on every machine whatever the process locale: integers in plain decimal,
// floats with "." and at most seven significant digits in their shortest plain form ("3599.5", "-20",
// "0.25"; never an exponent). The text forms of the lists, the messages and the labels all use these.
class NumberText {
public:
    static std::string FormatInt(long long value);
    static void AppendInt(std::string& out, long long value);
    // Writes at most kMaxIntChars characters at `out` and returns the end.
    static char* WriteInt(char* out, long long value);
    static constexpr size_t kMaxIntChars = 20;

    // Non-finite values have no decimal text: NaN writes "0" and the infinities write the largest
    // float of their sign, so that whatever is written reads back.
    static std::string FormatFloat(float value);
    static void AppendFloat(std::string& out, float value);
    // Writes at most kMaxFloatChars characters at `out` and returns the end.
    static char* WriteFloat(char* out, float value);
    static constexpr size_t kMaxFloatChars = 56;

    // Fixed number of decimals ("30.0" for 30 with one), for labels and texts that ask for it.
    static std::string FormatFixed(double value, int decimals);

    // A whole decimal integer: blanks around it and one leading "+" or "-" are accepted; anything
    // else (an empty text, a fraction, a value beyond the 32-bit range) is not a number.
    static std::optional<int> ParseInt(std::string_view text) {
        int value = 0;
        return TryParseInt(text, value) ? std::optional<int>(value) : std::nullopt;
    }
    // The same, leaving `value` alone on failure (the readers' hot path).
    static bool TryParseInt(std::string_view text, int& value);

    // A decimal float with "." as separator and an optional exponent; blanks around it and one leading
    // sign are accepted. "1,5", "inf", "nan" and values beyond the float range are not numbers.
    static std::optional<float> ParseFloat(std::string_view text) {
        float value = 0;
        return TryParseFloat(text, value) ? std::optional<float>(value) : std::nullopt;
    }
    static bool TryParseFloat(std::string_view text, float& value);
};
