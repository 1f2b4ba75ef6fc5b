#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/DateTime.h"
#include "state/Account.h"
#include "state/Character.h"

// The client's messages to the game servers: flat objects whose values are all texts (numbers in
// decimal, floats with "."), keys in the order the servers expect. Absent texts go out as "".
namespace ClientMessages {

using Json = nlohmann::ordered_json;
using CustomComponents::Account;
using CustomComponents::Character;

// "clientData": the version request.
Json ClientData(std::string_view clientVersion);
// "hello": the greeting after an automatic switch.
Json Hello();

// "authorization" from the sign-in inputs, naming the chosen game server.
Json Authorization(std::string_view login, std::string_view password, std::string_view ip, std::string_view port);
// "authorization" over the warning screen: the inputs alone.
Json AuthorizationWarning(std::string_view login, std::string_view password);
// "authorization" of the automatic re-sign-in, with the signed-in account's credentials.
Json AutoAuthorization(const Account& account);

// "registration" from the sign-in inputs.
Json Registration(std::string_view login, std::string_view password);

// What the snapshot forms (guest "registration", re-join "joinCluster") take from the world.
struct PlayerSnapshot {
    const Character* played = nullptr;    // name, location, skin
    const Character* selected = nullptr;  // look numbers, lists and health
    std::string status;                   // the player's activity
    engine::Vector3 ghostSync;            // sent as the position
    engine::Vector3 proxyWorldPosition;   // sent under "rotx", "roty", "rotz"
};

// "registration" of a guest account: the form's credentials and the whole character. Both
// characters of the snapshot must be set.
Json GuestRegistration(std::string_view login, std::string_view password, const PlayerSnapshot& player,
                       const engine::DateTime& utcNow);

// "createCharacter": a new character at the start point (the rotation's w is not sent).
Json CreateCharacter(const Account& account, const Character& character, engine::Vector3 startPosition,
                     engine::Quaternion startRotation);

// "joinCluster" at world entry: name and location of `selected`, look and transform of `look` (the
// account's character in the chosen slot; the same record).
Json JoinClusterEntry(const Account& account, const Character& selected, const Character& look);
// "joinCluster" re-join after an automatic switch, with the credentials just registered. Both
// characters of the snapshot must be set.
Json JoinClusterRejoin(std::string_view login, std::string_view password, const PlayerSnapshot& player);

// "chatMessage": a chat line.
Json ChatMessage(std::string_view name, std::string_view msg);

}  // namespace ClientMessages
