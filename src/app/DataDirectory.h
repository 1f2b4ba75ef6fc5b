#pragma once

#include <string>

// Where the client keeps its preferences, credentials and logs: the --data-dir option when
// given, else $XDG_DATA_HOME/survival-client, else ~/.local/share/survival-client.
std::string ResolveDataDirectory(const std::string& overrideDir);
