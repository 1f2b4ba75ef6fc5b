/*
 * Pins down the text forms at the edge of the network code: packets parsed from a server, events
 * and acks encoded for sending, and the Engine.IO open handshake. Both parsers return something
 * testable as empty on refusal, and tables of inputs print the failing text. The parse cases begin
 * at the Socket.IO type digit, while encoded text has a 4 in front, the Engine.IO message type, so
 * the two are not in the same form.
 */
#include <gtest/gtest.h>

#include "engine/net/EngineIOOpen.h"
#include "engine/net/SocketIOPacket.h"

using engine::EngineIOOpen;
using engine::Json;
using engine::SocketIOPacket;

TEST(SocketIOPacket, ParsesWhatServersSend) {
    struct Case {
        const char* text;
        char type;
        const char* nsp;
        long long ackId;  // -1: none
        unsigned attachments;
        const char* data;  // dump of the data; "" for none
    };
    // The parts come in a fixed order: type, attachment count with "-", namespace with ",", ack
    // id, data. In "52-/admin,3[...]" that gives type 5, two attachments, namespace /admin and ack
    // id 3, while in "212[...]" only the first 2 is the type and 12 is the ack id.
    const Case cases[] = {
        {"0{\"sid\":\"abc\"}", '0', "/", -1, 0, R"({"sid":"abc"})"},
        {"0", '0', "/", -1, 0, ""},
        {"1", '1', "/", -1, 0, ""},
        {"2[\"hello\",{\"b\":\"1\",\"a\":\"2\"}]", '2', "/", -1, 0, R"(["hello",{"b":"1","a":"2"}])"},
        {"2[\"tick\"]", '2', "/", -1, 0, R"(["tick"])"},
        {"212[\"ask\",{}]", '2', "/", 12, 0, R"(["ask",{}])"},
        {"2/admin,[\"x\",{}]", '2', "/admin", -1, 0, R"(["x",{}])"},
        {"2/admin,7[\"x\"]", '2', "/admin", 7, 0, R"(["x"])"},
        {"1/admin,", '1', "/admin", -1, 0, ""},
        {"1/admin", '1', "/admin", -1, 0, ""},
        {"35[\"ok\"]", '3', "/", 5, 0, R"(["ok"])"},
        {"4{\"message\":\"no\"}", '4', "/", -1, 0, R"({"message":"no"})"},
        {"4\"no\"", '4', "/", -1, 0, R"("no")"},
        {"51-[\"bin\",{\"_placeholder\":true,\"num\":0}]", '5', "/", -1, 1,
         R"(["bin",{"_placeholder":true,"num":0}])"},
        {"52-/admin,3[\"bin\",{}]", '5', "/admin", 3, 2, R"(["bin",{}])"},
        {"61-9[{}]", '6', "/", 9, 1, R"([{}])"},
    };
    for (const auto& c : cases) {
        const auto p = SocketIOPacket::Parse(c.text);
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->type, c.type) << c.text;
        EXPECT_EQ(p->nsp, c.nsp) << c.text;
        // Presence is compared on its own, so an ack id of 0 would count as present and only -1 in
        // the table means none.
        EXPECT_EQ(p->ackId.has_value(), c.ackId >= 0) << c.text;
        if (p->ackId) {
            EXPECT_EQ(static_cast<long long>(*p->ackId), c.ackId) << c.text;
        }
        EXPECT_EQ(p->attachments, c.attachments) << c.text;
        // Absent data is held as null, whose dump would read "null", so it is mapped to "" to
        // match the table. Keys must come back in the order they were sent, b before a in the
        // hello case.
        EXPECT_EQ(p->data.is_null() ? "" : p->data.dump(), c.data) << c.text;
    }

    const auto event = SocketIOPacket::Parse("2[\"hello\",{\"k\":\"v\"},\"extra\"]");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventName(), "hello");
    // The event data is the first value after the name; the further "extra" does not get in the
    // way.
    EXPECT_EQ(event->EventData(), Json({{"k", "v"}}));
    const auto bare = SocketIOPacket::Parse("2[\"tick\"]");
    // An event with a name alone yields an empty object, not null, so a handler can look up keys
    // without a special case.
    EXPECT_EQ(bare->EventData(), Json::object());
}

TEST(SocketIOPacket, MalformedPacketsAreRefused) {
    // The limits matter as much as the syntax: 1001 attachments are refused although the number
    // parses, and so is the ack id 1234567890123456, which would fit in 64 bits.
    const char* cases[] = {
        "",                      // nothing
        "7[\"x\"]",              // unknown type
        "x",                     //
        "2[broken",              // JSON cut short
        "2{\"not\":\"array\"}",  // an event is an array
        "2[]",                   // ... with a name
        "2[42,{}]",              // ... that is text
        "2\"x\"",                //
        "3[]",                   // an ack without id
        "3\"x\"",                //
        "0[1]",                  // CONNECT carries an object
        "5[\"x\"]",              // binary event without attachment count
        "5x-[\"x\"]",            //
        "51[\"x\"]",             // count without "-"
        "51001-[\"x\"]",         // too many attachments
        "599999999999999999999-[\"x\"]",
        "21234567890123456[\"x\"]",  // absurd ack id
        "2[\"x\",{}]trailing",
        "2[\"x\",\"\xff\"]",     // not UTF-8
    };
    for (const char* text : cases) EXPECT_FALSE(SocketIOPacket::Parse(text)) << text;

    // The brackets balance and the event has a name, so it is the nesting, 100 arrays inside the
    // event's own, that sets this text apart.
    std::string deep = "2[\"x\"," + std::string(100, '[') + std::string(100, ']') + "]";
    EXPECT_FALSE(SocketIOPacket::Parse(deep));
}

TEST(SocketIOPacket, EncodesEventsAndEmptyAcks) {
    Json data;
    data["login"] = "ann";
    data["b"] = "2";
    data["a"] = "1";
    // Keys are written in the order they were inserted; sorting them would put a first and break
    // the match.
    EXPECT_EQ(SocketIOPacket::EncodeEvent("signIn", data), R"(42["signIn",{"login":"ann","b":"2","a":"1"}])");
    EXPECT_EQ(SocketIOPacket::EncodeEvent("configSoсial", Json::object()), "42[\"configSoсial\",{}]");
    EXPECT_EQ(SocketIOPacket::EncodeEvent("q\"uote", Json::object()), R"(42["q\"uote",{}])");
    // Reads as 4 for the message, 3 for an ack, 17 for the id and an empty argument list.
    EXPECT_EQ(SocketIOPacket::EncodeEmptyAck(17), "4317[]");
}

TEST(EngineIOOpen, ParsesTheHandshakeAndRefusesBadOnes) {
    const auto open = EngineIOOpen::Parse(
        R"({"sid":"s1","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->sid, "s1");
    EXPECT_EQ(open->pingInterval.count(), 25000);
    EXPECT_EQ(open->pingTimeout.count(), 20000);
    ASSERT_TRUE(open->maxPayload);
    EXPECT_EQ(*open->maxPayload, 1000000u);

    const auto noMax = EngineIOOpen::Parse(R"({"sid":"s","pingInterval":200,"pingTimeout":200})");
    ASSERT_TRUE(noMax);
    EXPECT_FALSE(noMax->maxPayload);

    // Both times must be whole positive numbers within a limit. 1e300 fits no integer type, and
    // converting such a double before checking its range is undefined in C++, so the order of
    // those steps matters.
    const char* bad[] = {
        "",
        "[]",
        R"({"pingInterval":200,"pingTimeout":200})",
        R"({"sid":"s","pingTimeout":200})",
        R"({"sid":"s","pingInterval":"200","pingTimeout":200})",
        R"({"sid":"s","pingInterval":0,"pingTimeout":200})",
        R"({"sid":"s","pingInterval":-5,"pingTimeout":200})",
        R"({"sid":"s","pingInterval":1e300,"pingTimeout":200})",
        R"({"sid":"s","pingInterval":99999999999999,"pingTimeout":200})",
        R"({"sid":"s","pingInterval":200.5,"pingTimeout":200})",
    };
    for (const char* text : bad) EXPECT_FALSE(EngineIOOpen::Parse(text)) << text;
}
