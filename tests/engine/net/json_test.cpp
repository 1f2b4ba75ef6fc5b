/*
 * Checks what the JSON helpers promise callers that receive text from outside. JsonParse gives a
 * result that tests false for text it refuses, the JsonRead functions turn a missing or mistyped
 * member into a neutral value, and JsonDump writes members in the order they were added. The tests
 * share no state; each one builds its own values.
 */
#include <gtest/gtest.h>

#include "engine/net/Json.h"

using engine::Json;
using engine::JsonDump;
using engine::JsonParse;
using engine::JsonRead;

TEST(Json, KeysKeepTheOrderTheyWereAdded) {
    Json message;
    message["name"] = "Ann";
    message["skin"] = "2";
    message["location"] = "1";
    message["alpha"] = "0";
    EXPECT_EQ(JsonDump(message), R"({"name":"Ann","skin":"2","location":"1","alpha":"0"})");

    // The keys are unsorted on purpose: a container that sorts its keys would give "amz" instead
    // of "zam".
    const auto parsed = JsonParse(R"({"z":"1","a":"2","m":"3"})");
    ASSERT_TRUE(parsed);
    std::string order;
    for (const auto& [key, value] : parsed->items()) order += key;
    EXPECT_EQ(order, "zam");
}

TEST(Json, ReadersGiveEmptyTextAndZeroForMissingOrMistypedKeys) {
    const Json m = *JsonParse(R"({"text":"hi","int":42,"neg":-7,"float":2.9,"big":1e300,
        "huge":18446744073709551615,"flag":true,"obj":{"k":"v"},"arr":[1,"two"],"null":null})");

    EXPECT_EQ(JsonRead::Text(m, "text"), "hi");
    for (const char* key : {"missing", "int", "obj", "arr", "null", "flag"}) {
        EXPECT_EQ(JsonRead::Text(m, key), "") << key;
    }

    struct Case {
        const char* key;
        int asInt;
        long long asLong;
        double asNumber;
    };
    // Integer reads drop the fraction, so 2.9 gives 2. 1e300 and 18446744073709551615 (2^64 - 1)
    // fit neither int nor long long and read as 0, not as the nearest limit, while Number still
    // returns them as doubles.
    const Case cases[] = {
        {"int", 42, 42, 42.0},         {"neg", -7, -7, -7.0},      {"float", 2, 2, 2.9},
        {"big", 0, 0, 1e300},          {"huge", 0, 0, 18446744073709551615.0},
        {"text", 0, 0, 0.0},           {"missing", 0, 0, 0.0},     {"obj", 0, 0, 0.0},
        {"flag", 0, 0, 0.0},           {"null", 0, 0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonRead::Int(m, c.key), c.asInt) << c.key;
        EXPECT_EQ(JsonRead::Long(m, c.key), c.asLong) << c.key;
        EXPECT_DOUBLE_EQ(JsonRead::Number(m, c.key), c.asNumber) << c.key;
    }

    EXPECT_TRUE(JsonRead::Bool(m, "flag"));
    EXPECT_FALSE(JsonRead::Bool(m, "text"));
    EXPECT_TRUE(JsonRead::Has(m, "null"));
    EXPECT_FALSE(JsonRead::Has(m, "missing"));
    EXPECT_EQ(JsonRead::Text(JsonRead::Object(m, "obj"), "k"), "v");
    EXPECT_TRUE(JsonRead::Object(m, "text").is_object());
    EXPECT_TRUE(JsonRead::Object(m, "text").empty());
    EXPECT_TRUE(JsonRead::Field(m, "missing").is_null());

    const Json& arr = JsonRead::Field(m, "arr");
    EXPECT_EQ(JsonRead::Count(arr), 2u);
    EXPECT_EQ(JsonRead::At(arr, 1), "two");
    EXPECT_TRUE(JsonRead::At(arr, 2).is_null());
    // `m` has ten members but is an object: Count and At work on arrays only and treat it as
    // empty.
    EXPECT_EQ(JsonRead::Count(m), 0u);
    EXPECT_TRUE(JsonRead::At(m, 0).is_null());

    // Not an object at all.
    for (const Json& notObject : {Json(), Json("text"), Json(3), Json::array({1})}) {
        EXPECT_EQ(JsonRead::Text(notObject, "k"), "");
        EXPECT_EQ(JsonRead::Int(notObject, "k"), 0);
        EXPECT_FALSE(JsonRead::Has(notObject, "k"));
    }
}

TEST(Json, ParseRefusesBrokenAndTooDeepTexts) {
    EXPECT_FALSE(JsonParse("{\"a\":"));
    EXPECT_FALSE(JsonParse(""));
    EXPECT_FALSE(JsonParse("\"\xff\""));  // not UTF-8

    // Nesting of 64 is the deepest that parses. Both texts are balanced, so depth alone decides
    // the result.
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    const std::string fine = std::string(64, '[') + std::string(64, ']');
    EXPECT_FALSE(JsonParse(deep));
    EXPECT_TRUE(JsonParse(fine));
    // Brackets inside strings do not count, escaped quotes do not end them.
    EXPECT_TRUE(JsonParse("[\"" + std::string(100, '[') + "\\\"{{{{\"]"));
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    Json m;
    m["name"] = std::string("Ann\xd1");  // cut in the middle of a two-byte letter
    // The lone lead byte D1 becomes EF BF BD, the UTF-8 form of the replacement character U+FFFD.
    EXPECT_EQ(JsonDump(m), "{\"name\":\"Ann\xef\xbf\xbd\"}");
    m["name"] = "Со";
    EXPECT_EQ(JsonDump(m), "{\"name\":\"Со\"}");
}
