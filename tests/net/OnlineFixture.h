#pragma once

#include <memory>
#include <string>

#include "ScriptedServer.h"
#include "GameSceneFixture.h"
#include "state/Server.h"

// A game scene whose real Socket.IO client is connected to a Node test server standing for the
// authorization server, with a second one standing for a game server.
class Online : public GameSceneTest {
protected:
    using ScriptedServer = nettest::ScriptedServer;

    void SetUp() override {
        authServer = ScriptedServer::Node();
        StartOnline(authServer->port());
        ASSERT_TRUE(PumpUntil([&] { return network().socket->IsConnected(); })) << "connected to the first address";
    }
    // The client goes before its servers.
    void TearDown() override { scene.reset(); }
    Server Game() const {
        Server s;
        s.ip = "127.0.0.1";
        s.port = std::to_string(gameServer->port());
        return s;
    }
    std::unique_ptr<ScriptedServer> authServer;
    std::unique_ptr<ScriptedServer> gameServer = ScriptedServer::Node();
};
