#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "state/ContentPack.h"

struct ContentLoadResult {
    std::shared_ptr<const ContentPack> pack;  // empty when loading failed
    std::string error;  // "<file>: <record>: field "<field>": <problem>"

    bool ok() const { return pack != nullptr; }
};

// Loads the content pack from a directory of JSON files (one list of records per kind). Every file is
// checked: a missing or malformed file, an unknown or repeated field, a value of the wrong type or a
// reference to an id that no record has stops the load with one message naming the file, the record
// and the field.
class ContentLoader {
public:
    static ContentLoadResult Load(const std::filesystem::path& directory);
    // assets/content of this build.
    static std::filesystem::path DefaultDirectory();
};
