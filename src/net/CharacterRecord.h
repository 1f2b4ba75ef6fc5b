#pragma once

#include <array>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/services/DateTime.h"
#include "state/Character.h"

// Characters from the records of the server's replies. A key is used when the record holds it; a
// value of the wrong type or that is not a number reads as "" or 0, and a list that stops at a bad
// number keeps what it read.
namespace CharacterRecord {

using Json = nlohmann::ordered_json;
using CustomComponents::Character;

// A whole character from a sign-in reply's record.
std::shared_ptr<Character> FromSignIn(const Json& record);

// The look, equipment ids, location and position of a character-creation reply's record, on a
// character that has the rest already.
void ApplyCreated(Character& character, const Json& record);

// A new character from a character-creation reply's record: full health, the daily-reward clock at
// `utcNow`, the look, equipment, location and position of the record.
std::shared_ptr<Character> FromCreated(const Json& record, const engine::DateTime& utcNow);

// True when the local save's moment (year, month, day, hour, minute, second) is strictly later than
// the record's "server_data_last_date_*".
bool LocalSaveIsLater(const std::array<int, 6>& local, const Json& record);

}  // namespace CharacterRecord
