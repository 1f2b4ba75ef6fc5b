#pragma once

#include <filesystem>
#include <functional>

#include "state/ConfigRefs.h"
#include "state/WorldDescription.h"

// Reads the world description (world.json of a content directory). `findUnit` gives the unit of an
// id, or none. Every fault throws a ContentError naming the file, the record and the field.
WorldDescription ReadWorldContent(const std::filesystem::path& directory,
                                  const std::function<UnitDataRef(int)>& findUnit);
