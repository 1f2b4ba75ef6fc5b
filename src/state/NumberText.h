#pragma once

#include <bit>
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
    // Writes at most kMaxIntChars characters at `out` and returns the end (inline: the writers of the
    // lists call it for every field).
    static char* WriteInt(char* out, long long value) {
        unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
        if (value < 0) *out++ = '-';
        char* const end = out + DecimalLength(magnitude);
        char* p = end;
        while (magnitude >= 100) {
            const char* pair = kPairs + 2 * (magnitude % 100);
            magnitude /= 100;
            *--p = pair[1];
            *--p = pair[0];
        }
        if (magnitude >= 10) {
            const char* pair = kPairs + 2 * magnitude;
            *--p = pair[1];
            *--p = pair[0];
        } else {
            *--p = static_cast<char>('0' + magnitude);
        }
        return end;
    }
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
    // The same, leaving `value` alone on failure (the readers' hot path: nearly every field is a few
    // plain digits, taken here without a call).
    static bool TryParseInt(std::string_view text, int& value) {
        if (!text.empty() && text.size() <= 9) {
            unsigned digits = 0;
            for (char c : text) {
                unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
                if (digit > 9) return TryParseIntGeneral(text, value);
                digits = digits * 10 + digit;
            }
            value = static_cast<int>(digits);
            return true;
        }
        return TryParseIntGeneral(text, value);
    }

    // A decimal float with "." as separator and an optional exponent; blanks around it and one leading
    // sign are accepted. "1,5", "inf", "nan" and values beyond the float range are not numbers.
    static std::optional<float> ParseFloat(std::string_view text) {
        float value = 0;
        return TryParseFloat(text, value) ? std::optional<float>(value) : std::nullopt;
    }
    static bool TryParseFloat(std::string_view text, float& value);

private:
    static bool TryParseIntGeneral(std::string_view text, int& value);

    // The number of decimal digits: the bit length gives it to within one.
    static int DecimalLength(unsigned long long value) {
        int guess = (std::bit_width(value | 1) * 1233) >> 12;  // 1233 / 4096 is just below log10(2)
        return guess + (value >= kTenFrom[guess]);
    }
    // The smallest value with n + 1 digits (0 for one digit).
    static constexpr unsigned long long kTenFrom[20] = {
        0, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL, 10000000ULL, 100000000ULL, 1000000000ULL,
        10000000000ULL, 100000000000ULL, 1000000000000ULL, 10000000000000ULL, 100000000000000ULL,
        1000000000000000ULL, 10000000000000000ULL, 100000000000000000ULL, 1000000000000000000ULL,
        10000000000000000000ULL,
    };
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
};
