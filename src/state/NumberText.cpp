#include "state/NumberText.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Seven significant digits (no trailing zeros but the first) and the decimal exponent of the first,
// in plain form.
char* WritePlain(char* out, const char* digits, int count, int exponent) {
    if (exponent >= 0) {
        // Integer part: the first exponent + 1 digits, padded with zeros.
        for (int i = 0; i <= exponent; ++i) *out++ = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            *out++ = '.';
            for (int i = exponent + 1; i < count; ++i) *out++ = digits[i];
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
        for (int i = 0; i < count; ++i) *out++ = digits[i];
    }
    return out;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

// Magnitudes from 1e-6 up to 1e7: the float times 10^n (n <= 12) is exact in a double, so rounding it
// to a whole number gives the seven digits exactly as the general path rounds them (ties to even).
// Returns nullptr for other magnitudes.
char* WriteFloatScaled(char* out, float value) {
    const double magnitude = std::fabs(static_cast<double>(value));
    const int binary = static_cast<int>((std::bit_cast<std::uint32_t>(value) >> 23) & 0xFF) - 127;
    int n = 6 - ((binary * 1233) >> 12);  // first guess at 6 - floor(log10(magnitude))
    for (int step = 0; step < 3; ++step) {
        if (n < 0 || n > 12) return nullptr;
        const double scaled = magnitude * kPowersOfTen[n];
        if (scaled < 1e6) {
            ++n;
            continue;
        }
        if (scaled >= 1e7) {
            --n;
            continue;
        }
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        auto rounded = static_cast<std::uint32_t>(whole);
        if (fraction > 0.5 || (fraction == 0.5 && (rounded & 1u) != 0)) ++rounded;
        int exponent = 6 - n;
        if (rounded == 10000000u) {
            rounded = 1000000u;
            ++exponent;
        }
        char digits[NumberText::kMaxIntChars];
        NumberText::WriteInt(digits, rounded);  // seven digits
        int count = 7;
        while (count > 1 && digits[count - 1] == '0') --count;
        if (value < 0) *out++ = '-';
        return WritePlain(out, digits, count, exponent);
    }
    return nullptr;
}

// "digits" or "digits.digits" with at most eight digits in all and a whole-number value up to 2^24:
// both that value and the power of ten are exact floats, so one division rounds to the nearest float
// as the general parser does.
bool PlainFloat(std::string_view text, float& value) {
    static constexpr float kTens[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f};
    if (text.size() > 9) return false;
    std::uint32_t whole = 0;
    int digits = 0;
    int decimals = -1;  // no point yet
    for (char c : text) {
        if (c == '.') {
            if (decimals >= 0 || digits == 0) return false;
            decimals = 0;
            continue;
        }
        const unsigned digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit > 9) return false;
        whole = whole * 10 + digit;
        ++digits;
        if (decimals >= 0) ++decimals;
    }
    if (decimals == 0 || digits > 8 || whole > (1u << 24)) return false;
    value = static_cast<float>(whole);
    if (decimals > 0) value /= kTens[decimals];
    return true;
}

}  // namespace

void NumberText::AppendInt(std::string& out, long long value) {
    char buf[kMaxIntChars];
    out.append(buf, WriteInt(buf, value));
}

std::string NumberText::FormatInt(long long value) {
    std::string out;
    AppendInt(out, value);
    return out;
}

char* NumberText::WriteFloat(char* out, float value) {
    if (std::isnan(value)) {
        *out++ = '0';
        return out;
    }
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
    if (value == 0.0f) {  // also -0
        *out++ = '0';
        return out;
    }
    if (char* end = WriteFloatScaled(out, value)) return end;
    // Seven significant digits, rounded from the exact value: "d.dddddde+XX".
    char sci[32];
    auto [sciEnd, ec] = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 6);
    (void)ec;  // 32 characters hold every float in this form
    const char* p = sci;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    char digits[7];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+'), sciEnd, exponent);
    while (count > 1 && digits[count - 1] == '0') --count;
    return WritePlain(out, digits, count, exponent);
}

void NumberText::AppendFloat(std::string& out, float value) {
    char buf[kMaxFloatChars];
    out.append(buf, WriteFloat(buf, value));
}

std::string NumberText::FormatFloat(float value) {
    std::string out;
    AppendFloat(out, value);
    return out;
}

std::string NumberText::FormatFixed(double value, int decimals) {
    if (std::isnan(value)) value = 0.0;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    if (decimals < 0) decimals = 0;
    if (decimals > 17) decimals = 17;
    char buf[400];  // the largest double in fixed form with 17 decimals fits
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (ec != std::errc{}) return "0";
    std::string out(buf, end);
    // A value that rounds to zero reads "0.0", not "-0.0".
    if (out.front() == '-' && out.find_first_not_of("-0.") == std::string::npos) out.erase(0, 1);
    return out;
}

bool NumberText::TryParseIntGeneral(std::string_view text, int& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Leading zeros aside, more than ten digits is beyond the range anyway.
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text.size() > 10) return false;
    long long magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        magnitude = magnitude * 10 + (c - '0');
    }
    long long result = negative ? -magnitude : magnitude;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max()) return false;
    value = static_cast<int>(result);
    return true;
}

bool NumberText::TryParseFloat(std::string_view text, float& value) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Digits or a point must follow: this keeps out "inf", "nan" and a second sign.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return false;
    float parsed = 0;
    if (PlainFloat(text, parsed)) {
        value = negative ? -parsed : parsed;
        return true;
    }
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}
