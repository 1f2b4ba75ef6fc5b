#pragma once

#include <string>
#include <string_view>

// Settings of the server session. The scene builder reads them; the command line may override them
// before the scene is built.
struct SessionSettings {
    static constexpr std::string_view kDefaultAuthorizationServer = "127.0.0.1:3000";

    // HOST:PORT of the authorization server, the first address the client connects to.
    std::string authorizationServer = std::string(kDefaultAuthorizationServer);

    // The full Socket.IO address of the authorization server.
    std::string AuthorizationServerAddress() const;

    // The settings of this process.
    static SessionSettings& Current();
};
