/*
 * Checks a new account's empty state and how its character list is replaced. Unset credentials are
 * empty optionals, while the character list exists from the start and is merely empty.
 */
#include <gtest/gtest.h>

#include "state/Account.h"

using CustomComponents::Account;
using CustomComponents::Character;

TEST(Account, NewAccountHasNoCredentialsAndNoCharacters) {
    Account account;
    EXPECT_FALSE(account.GetLogin().has_value());
    EXPECT_FALSE(account.GetPassword().has_value());
    EXPECT_FALSE(account.GetToken().has_value());
    ASSERT_NE(account.GetAllCharacters(), nullptr);
    EXPECT_TRUE(account.GetAllCharacters()->empty());
    EXPECT_EQ(account.bonusBuffTime, 0);

    account.Authorization("player1", "secret", std::nullopt);
    EXPECT_EQ(account.GetLogin(), "player1");
    EXPECT_EQ(account.GetPassword(), "secret");
    EXPECT_FALSE(account.GetToken().has_value());
}

TEST(Account, ClearAllCharactersLeavesAnEarlierListIntact) {
    Account account;
    account.AddCharacter(std::make_shared<Character>("Ann", "skin_01"));
    account.AddCharacter(std::make_shared<Character>("Bob", "skin_02"));
    // Holds the list itself, not a copy of its entries. Clearing must therefore give the account a
    // new list, or this holder would see its two characters vanish.
    auto before = account.GetAllCharacters();

    account.ClearAllCharacters();

    EXPECT_TRUE(account.GetAllCharacters()->empty());
    ASSERT_EQ(before->size(), 2u);
    EXPECT_EQ((*before)[0]->name, "Ann");
    EXPECT_EQ((*before)[1]->name, "Bob");
    EXPECT_NE(account.GetAllCharacters(), before);
}
