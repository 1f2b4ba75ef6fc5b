#include "state/NumberText.h"

#include <charconv>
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

}  // namespace

char* NumberText::WriteInt(char* out, long long value) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    if (value < 0) *out++ = '-';
    int length = 1;
    for (unsigned long long rest = magnitude; rest >= 10; rest /= 10) ++length;
    char* end = out + length;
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

bool NumberText::TryParseInt(std::string_view text, int& value) {
    // Nearly every field is a few plain digits: take those without the general path.
    if (!text.empty() && text.size() <= 9) {
        unsigned digits = 0;
        size_t i = 0;
        for (; i < text.size(); ++i) {
            unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
            if (digit > 9) break;
            digits = digits * 10 + digit;
        }
        if (i == text.size()) {
            value = static_cast<int>(digits);
            return true;
        }
    }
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
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(parsed)) return false;
    value = negative ? -parsed : parsed;
    return true;
}
