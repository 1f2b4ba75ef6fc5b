#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/services/AppVersion.h"
#include "engine/services/Application.h"
#include "engine/services/Log.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

using namespace engine;

namespace {

// Puts only `dir` on PATH for the scope of one test.
class PathScope {
public:
    explicit PathScope(const std::string& dir) {
        if (const char* old = std::getenv("PATH")) old_ = old;
        setenv("PATH", dir.c_str(), 1);
    }
    ~PathScope() {
        if (old_) setenv("PATH", old_->c_str(), 1);
        else unsetenv("PATH");
    }

private:
    std::optional<std::string> old_;
};

std::string ReadWhenWritten(const std::string& path) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (text.size() >= 5 && text.compare(text.size() - 5, 5, "done\n") == 0) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return "";
}

}  // namespace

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
    const std::string opener = bin.file("xdg-open");
    {
        std::ofstream script(opener);
        script << "#!/bin/sh\n"
               << "{ echo \"$#\"; printf '%s\\n' \"$1\"; echo done; } > '" << out << "'\n";
    }
    chmod(opener.c_str(), 0755);
    PathScope path(bin.path());

    const std::string address = "https://example.com/a?x=1&y=$(touch${IFS}" + bin.file("pwned") + ");z=`id`|cat&&'q'\"w\"";
    ASSERT_EQ(Application::OpenURL(address), OpenUrlResult::Opened);
    EXPECT_EQ(ReadWhenWritten(out), "1\n" + address + "\ndone\n");
    EXPECT_FALSE(std::filesystem::exists(bin.file("pwned")));
}
