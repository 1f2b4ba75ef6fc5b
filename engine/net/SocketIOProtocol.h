#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The wire texts of Engine.IO v4 and Socket.IO v5 as this client speaks them.
struct SocketIOProtocol {
    // "ws://" + ip + ":" + port + "/socket.io/?EIO=4&transport=websocket"
    static constexpr std::string_view AddressScheme = "ws://";
    static constexpr std::string_view AddressPath = "/socket.io/?EIO=4&transport=websocket";

    // Engine.IO packet types (first character of a text frame).
    static constexpr char EngineOpen = '0';
    static constexpr char EngineClose = '1';
    static constexpr char EnginePing = '2';
    static constexpr char EnginePong = '3';
    static constexpr char EngineMessage = '4';
    static constexpr char EngineUpgrade = '5';
    static constexpr char EngineNoop = '6';

    // Socket.IO packet types (the character after Engine.IO's "4").
    static constexpr char Connect = '0';
    static constexpr char Disconnect = '1';
    static constexpr char Event = '2';
    static constexpr char Ack = '3';
    static constexpr char ConnectError = '4';
    static constexpr char BinaryEvent = '5';
    static constexpr char BinaryAck = '6';

    static constexpr std::string_view DefaultNamespace = "/";
    static constexpr std::string_view PongFrame = "3";
    static constexpr std::string_view ConnectFrame = "40";
    static constexpr std::string_view EventPrefix = "42";
    static constexpr std::string_view AckPrefix = "43";
    static constexpr std::string_view EmptyAckArgs = "[]";

    // Keys of the Engine.IO open packet and of Socket.IO's CONNECT and CONNECT_ERROR answers.
    static constexpr std::string_view KeySid = "sid";
    static constexpr std::string_view KeyPingInterval = "pingInterval";
    static constexpr std::string_view KeyPingTimeout = "pingTimeout";
    static constexpr std::string_view KeyMaxPayload = "maxPayload";
    static constexpr std::string_view KeyMessage = "message";

    // Larger frames close the connection.
    static constexpr std::size_t MaxFrameBytes = 1'000'000;
    // Deeper JSON is refused as malformed: handlers copy and walk messages recursively.
    static constexpr int MaxJsonDepth = 64;

    // Reasons given with a status change.
    static constexpr std::string_view ReasonServerDisconnect = "io server disconnect";
    static constexpr std::string_view ReasonPingTimeout = "ping timeout";
    static constexpr std::string_view ReasonServerClose = "transport close";
    static constexpr std::string_view ReasonHandshakeTimeout = "handshake timeout";
    static constexpr std::string_view ReasonBadHandshake = "malformed handshake";
    static constexpr std::string_view ReasonBadAddress = "invalid server address";

    static std::string Address(std::string_view ip, int port) {
        std::string a(AddressScheme);
        a.append(ip).append(":").append(std::to_string(port)).append(AddressPath);
        return a;
    }
};

}  // namespace engine
