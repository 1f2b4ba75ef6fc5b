#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using CredentialMap = std::map<std::string, std::string>;

// The credential file's text: a header line, then one line per secret with its name and value
// in hexadecimal (so any bytes are safe), then "end <count>".
std::string EncodeCredentials(const CredentialMap& secrets);
// nullopt when the text is not a whole, well-formed credential file.
std::optional<CredentialMap> DecodeCredentials(std::string_view text);

}  // namespace engine
