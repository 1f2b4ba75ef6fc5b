#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

// How messages name the record at `index` of a content file before its id is known: "entry 1".
std::string ContentEntryName(std::size_t index);

// Reads one JSON file of a content directory. Refused with a ContentError naming the file (and the
// record and field where the fault lies inside one): anything but a regular file, text that is not
// JSON or holds a number out of range, a field given twice in one object, and lists and objects
// nested deeper than the network's messages may be (reading the records recurses once a level).
nlohmann::json ReadContentJson(const std::filesystem::path& directory, const std::string& file);
