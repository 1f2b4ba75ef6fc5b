#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/services/DateTime.h"
#include "state/Character.h"
#include "state/DefinitionLists.h"

// The local save: the character as the last state report wrote it, one preference per value.
// The password and the token go to the protected credential store, never to the preferences.

// Rewrites every key of the local save from a state report and the selected character, stamps it
// with `utcNow`, and saves the preferences.
void WriteLocalSave(const nlohmann::ordered_json& report, const CustomComponents::Character& selected,
                    const engine::DateTime& utcNow);

// Reads the local character's lists and values into `character` (built from the stored name and
// skin). A list that stops at a bad number keeps what it read and the load goes on; a float value
// that is not a number leaves the field as it was. The rotation is not read: the save holds the
// proxy's position under the rotation keys, so the character keeps the rotation it has.
void ReadLocalCharacter(CustomComponents::Character& character,
                        const DefinitionLists& definitions = DefinitionLists::Current());

// A new character from the local save (name and skin from "local_data_name" and "local_data_skin").
std::shared_ptr<CustomComponents::Character> LoadLocalCharacter(
    const DefinitionLists& definitions = DefinitionLists::Current());
