/*
 * Checks the quit flag and the opening of web addresses. Quitting just sets a flag that stays
 * until it is reset. An address is first accepted or refused by its form; an accepted one goes to
 * an opener program found through PATH, or to the log if there is none. The tests swap PATH for a
 * temporary directory to choose between these two outcomes.
 */
#include <gtest/gtest.h>

#include "FakeOpener.h"
#include "TempDir.h"
#include "engine/services/AppVersion.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <fstream>
#include <iterator>

using namespace engine;

TEST(Application, QuitIsARequestTheLoopReads) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_STREQ(Application::Version(), kApplicationVersion);
}

TEST(Application, OnlyWebAddressesAreOpened) {
    TempDir bin, logs;
    PathScope path(bin.path());  // no opener: accepted addresses are logged
    Log::Init(logs.path());
    // An accepted address starts with http or https in upper or lower case, then ://, then a host
    // that is not empty. A space or newline refuses it wherever it stands, as does a character
    // before the scheme.
    const char* refused[] = {
        "",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/",
        "mailto:someone@example.com",
        "http://",
        "https://",
        "http:///path",
        "http:example.com",
        "-http://example.com",
        " http://example.com",
        "http://exa mple.com",
        "http://example.com/\nsecond line",
        "httpx://example.com",
        "data:text/html,<script>",
    };
    for (const char* address : refused) EXPECT_EQ(Application::OpenURL(address), OpenUrlResult::Refused) << address;
    EXPECT_EQ(Application::OpenURL("http://example.com"), OpenUrlResult::Logged);
    EXPECT_EQ(Application::OpenURL("HTTPS://example.com/terms?lang=en#top"), OpenUrlResult::Logged);
    Log::Init("");

    std::ifstream in(logs.file("client.log"));
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("refused \"file:///etc/passwd\""), std::string::npos);
    EXPECT_NE(log.find("http://example.com/\\x0asecond line"), std::string::npos) << "a newline cannot forge a log line";
    EXPECT_NE(log.find("HTTPS://example.com/terms?lang=en#top"), std::string::npos) << log;
}

TEST(Application, TheOpenerGetsTheAddressAsOneArgumentWithNoShellBetween) {
    TempDir bin;
    const std::string out = bin.file("args.txt");
    WriteOpener(bin.file("xdg-open"), out);
    PathScope path(bin.path());

    // Filled with shell syntax for substitution, pipes and quotes. A space would get the address
    // refused, so ${IFS} stands in for one in the touch command.
    const std::string address = "https://example.com/a?x=1&y=$(touch${IFS}" + bin.file("pwned") + ");z=`id`|cat&&'q'\"w\"";
    ASSERT_EQ(Application::OpenURL(address), OpenUrlResult::Opened);
    // The opener's output is one argument, then the address unchanged; the last line shows that it
    // has finished writing.
    EXPECT_EQ(ReadWhenWritten(out), "1\n" + address + "\ndone\n");
    // A shell expanding the address would have run touch and made this file.
    EXPECT_FALSE(std::filesystem::exists(bin.file("pwned")));
}
