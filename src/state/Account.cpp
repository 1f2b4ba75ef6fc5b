/*
 * Changes the account in place; AddCharacter appends to the shared list, so holders of that list
 * see the addition.
 */
#include "state/Account.h"

namespace CustomComponents {

void Account::Authorization(std::optional<std::string> login_, std::optional<std::string> password_,
                            std::optional<std::string> token_) {
    // An absent argument clears the old value; the characters are untouched.
    login = std::move(login_);
    password = std::move(password_);
    token = std::move(token_);
}

void Account::AddCharacter(std::shared_ptr<Character> character) { characters->push_back(std::move(character)); }

void Account::ClearAllCharacters() { characters = std::make_shared<CharacterList>(); }

}  // namespace CustomComponents
