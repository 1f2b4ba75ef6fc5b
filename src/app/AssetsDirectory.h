#pragma once

#include <filesystem>

// Where the client's assets are, so that an installed client runs from anywhere: the data folder
// of the installed layout beside `executable` (../share/survival-client/assets from its bin
// folder) when it holds the content, else the source tree this build was made from.
std::filesystem::path FindAssetsDirectory(const std::filesystem::path& executable);
