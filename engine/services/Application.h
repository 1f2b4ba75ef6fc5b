#pragma once

#include <filesystem>
#include <string>

namespace engine {

enum class OpenUrlResult {
    Opened,   // handed to the desktop's opener
    Logged,   // no opener here: the address went to the log
    Refused,  // not an http or https address
};

// The running application: its version, the quit request the main loop reads, web pages.
class Application {
public:
    static const char* Version();

    static void Quit();
    static bool QuitRequested();
    // Clears the request (a fresh run in the same process).
    static void ResetQuit();

    // Opens an http/https address in the user's browser without blocking.
    static OpenUrlResult OpenURL(const std::string& address);

    // The running program's own file, links resolved; empty when the system cannot tell.
    static std::filesystem::path ExecutablePath();
};

}  // namespace engine
