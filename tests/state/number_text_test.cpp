/*
 * Pins the text form of numbers. The Format functions write plain decimals with a point and no
 * exponent, and the Parse functions give a value only when the whole text is a number within
 * range, otherwise nullopt. Floats are cut to seven significant digits on writing, so a round trip
 * is judged by its text and a small tolerance, not by equal bits.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "state/NumberText.h"

TEST(NumberText, FloatsInShortestPlainFormWithAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 1234567.875 is rounded to seven digits, giving 1234568. Small values are spelled out with
    // zeros instead of an exponent, negative zero loses its sign, and FLT_MAX keeps 3402823 and is
    // filled up with zeros.
    const Case cases[] = {
        {3599.5f, "3599.5"}, {-20.0f, "-20"}, {0.25f, "0.25"}, {0.5f, "0.5"}, {0.1f, "0.1"},
        {0.0f, "0"}, {-0.0f, "0"}, {57.5f, "57.5"}, {1.0f / 3.0f, "0.3333333"}, {2.0f / 3.0f, "0.6666667"},
        {1234567.875f, "1234568"}, {10000000.0f, "10000000"}, {0.00001f, "0.00001"}, {-1.5e-7f, "-0.00000015"},
        {0.7071068f, "0.7071068"}, {123.456f, "123.456"}, {FLT_MAX, "340282300000000000000000000000000000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::FormatFloat(c.value), c.text) << c.value;
}

TEST(NumberText, NonFiniteFloatsWriteTextsThatReadBack) {
    EXPECT_EQ(NumberText::FormatFloat(NAN), "0");
    // Infinity cannot be written as "inf", because ParseFloat refuses that word; the written text
    // has to be a finite number, and the negative one reads as about -FLT_MAX.
    std::string inf = NumberText::FormatFloat(INFINITY);
    std::string negInf = NumberText::FormatFloat(-INFINITY);
    ASSERT_TRUE(NumberText::ParseFloat(inf).has_value());
    ASSERT_TRUE(NumberText::ParseFloat(negInf).has_value());
    EXPECT_FLOAT_EQ(*NumberText::ParseFloat(negInf), -FLT_MAX);
}

TEST(NumberText, WrittenFloatsReadBackToTheSameSevenDigits) {
    for (float v : {3599.5f, -20.0f, 0.25f, 1.0f / 3.0f, 98765.43f, -0.000123f, 1e20f, 7e-30f}) {
        std::string text = NumberText::FormatFloat(v);
        auto back = NumberText::ParseFloat(text);
        ASSERT_TRUE(back.has_value()) << text;
        // 1/3 is written as "0.3333333", which reads as a slightly different float, yet that float
        // is written with the same digits again.
        EXPECT_EQ(NumberText::FormatFloat(*back), text);
        EXPECT_NEAR(*back, v, std::fabs(v) * 1e-6f) << text;
    }
}

TEST(NumberText, IntegersInPlainDecimal) {
    EXPECT_EQ(NumberText::FormatInt(0), "0");
    EXPECT_EQ(NumberText::FormatInt(-42), "-42");
    EXPECT_EQ(NumberText::FormatInt(1234567890), "1234567890");
    EXPECT_EQ(NumberText::FormatInt(INT_MIN), "-2147483648");
}

TEST(NumberText, FixedDecimals) {
    EXPECT_EQ(NumberText::FormatFixed(30, 1), "30.0");
    EXPECT_EQ(NumberText::FormatFixed(2.25, 1), "2.2");  // 2.25 rounds to even
    // The value rounds to zero and the minus goes with it, so "-0.0" never appears for it.
    EXPECT_EQ(NumberText::FormatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(NumberText::FormatFixed(7.5, 0), "8");
}

TEST(NumberText, ParseIntAcceptsBlanksAndOneSignOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // A leading zero does not mean octal, so "0101" is 101. INT_MIN must be read although its
    // digits without the sign exceed INT_MAX, while one step beyond either end is refused rather
    // than clamped.
    const Case cases[] = {
        {"12", 12}, {" 12 ", 12}, {"\t-7\n", -7}, {"+5", 5}, {"0101", 101}, {"-0", 0},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"", std::nullopt}, {"  ", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"1.0", std::nullopt}, {"1 2", std::nullopt}, {"+-1", std::nullopt}, {"--1", std::nullopt},
        {"-", std::nullopt}, {"0x10", std::nullopt}, {"12a", std::nullopt}, {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, ParseFloatTakesOnlyDecimalPointNumbers) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // Exponents are accepted on reading although they are not written. "1e39" lies above FLT_MAX
    // and is refused instead of becoming infinity, and "1,5" does not stop at the comma with 1.
    const Case cases[] = {
        {"3599.5", 3599.5f}, {" -20 ", -20.0f}, {"+0.25", 0.25f}, {".5", 0.5f}, {"5.", 5.0f}, {"1e3", 1000.0f},
        {"2.5E-1", 0.25f}, {"", std::nullopt}, {"1,5", std::nullopt}, {"inf", std::nullopt},
        {"-infinity", std::nullopt}, {"nan", std::nullopt}, {"1e39", std::nullopt}, {"0x1p3", std::nullopt},
        {".", std::nullopt}, {"+-1", std::nullopt}, {"1.5f", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::ParseFloat(c.text), c.value) << '"' << c.text << '"';
}
