#pragma once

#include <string>

// One game server as the server list gives it, or as restored from the preferences.
struct Server {
    std::string ip;
    std::string port;
    std::string city;  // the label shown for the chosen server
    std::string ping;
    std::string status;  // "online" or "offline"
};
