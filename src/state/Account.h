#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "state/Character.h"

namespace CustomComponents {

using CharacterList = std::vector<std::shared_ptr<Character>>;

// The signed-in user; a sign-in replaces it whole. The password and token live here in memory only.
struct Account {
    std::optional<std::string> login;
    std::optional<std::string> password;
    std::optional<std::string> token;
    std::shared_ptr<CharacterList> characters = std::make_shared<CharacterList>();
    // The barman lengthens a food buff's time t to t + t * bonusBuffTime.
    float bonusBuffTime = 0;

    void Authorization(std::optional<std::string> login, std::optional<std::string> password,
                       std::optional<std::string> token);
    void AddCharacter(std::shared_ptr<Character> character);
    // Puts a new empty list in place; a list fetched before keeps its characters.
    void ClearAllCharacters();
    const std::shared_ptr<CharacterList>& GetAllCharacters() const { return characters; }
    const std::optional<std::string>& GetLogin() const { return login; }
    const std::optional<std::string>& GetPassword() const { return password; }
    const std::optional<std::string>& GetToken() const { return token; }
};

}  // namespace CustomComponents
