/*
 * Checks how a ws address is split into host, port and target, and that unacceptable text gives an
 * empty result. One test parses the address SocketIOProtocol builds, tying builder and parser
 * together; the other runs a table of forms.
 */
#include <gtest/gtest.h>

#include "engine/net/SocketIOProtocol.h"
#include "engine/net/WebSocketUrl.h"

using engine::SocketIOProtocol;
using engine::WebSocketUrl;

TEST(WebSocketUrl, TheGameServerAddressFormParses) {
    const std::string address = SocketIOProtocol::Address("127.1.2.3", 3000);
    EXPECT_EQ(address, "ws://127.1.2.3:3000/socket.io/?EIO=4&transport=websocket");
    const auto url = WebSocketUrl::Parse(address);
    ASSERT_TRUE(url);
    EXPECT_EQ(url->host, "127.1.2.3");
    EXPECT_EQ(url->port, 3000);
    EXPECT_EQ(url->target, "/socket.io/?EIO=4&transport=websocket");
}

TEST(WebSocketUrl, OtherFormsAndBadAddresses) {
    struct Case {
        const char* text;
        bool valid;
        const char* host;
        int port;
        const char* target;
    };
    // A missing port becomes 80 and a missing path "/", so "?x=1" turns into "/?x=1". The scheme
    // matches in either case while the host keeps its own, and IPv6 hosts lose their brackets.
    // Ports run from 1 to 65535, with 0 and 65536 as the refused neighbours.
    const Case cases[] = {
        {"ws://example.org", true, "example.org", 80, "/"},
        {"WS://Host:1/", true, "Host", 1, "/"},
        {"ws://h:65535?x=1", true, "h", 65535, "/?x=1"},
        {"ws://[::1]:8080/a", true, "::1", 8080, "/a"},
        {"ws://[::1]/a", true, "::1", 80, "/a"},
        {"", false, "", 0, ""},
        {"wss://h:1/", false, "", 0, ""},
        {"http://h:1/", false, "", 0, ""},
        {"ws://", false, "", 0, ""},
        {"ws://:80/", false, "", 0, ""},
        {"ws://h:/", false, "", 0, ""},
        {"ws://h:0/", false, "", 0, ""},
        {"ws://h:65536/", false, "", 0, ""},
        {"ws://h:99999999999/", false, "", 0, ""},
        {"ws://h:8o/", false, "", 0, ""},
        {"ws://a:b:80/", false, "", 0, ""},
        {"ws://user@h:80/", false, "", 0, ""},
        {"ws://h h:80/", false, "", 0, ""},
        {"ws://h:80/a b", false, "", 0, ""},
        {"ws://[::1:80/", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        const auto url = WebSocketUrl::Parse(c.text);
        ASSERT_EQ(url.has_value(), c.valid) << c.text;
        // Refused rows stop here, so their host, port and target are only fillers.
        if (!url) continue;
        EXPECT_EQ(url->host, c.host) << c.text;
        EXPECT_EQ(url->port, c.port) << c.text;
        EXPECT_EQ(url->target, c.target) << c.text;
    }
}
