/*
 * Fixed wording for the outcomes of a sign-in and of an id token request, kept as compile-time
 * constants.
 */
#pragma once

#include <string_view>

// Texts of the platform services' diagnostics.
struct ServicesTexts {
    static constexpr std::string_view kSignedIn = "User signed in successfully:";
    static constexpr std::string_view kSignInCancelled = "Sign-in with the game-services credential was cancelled.";
    // Ends in a space, as kTokenError does, so error details can follow directly.
    static constexpr std::string_view kSignInError = "Sign-in with the game-services credential met an error: ";
    static constexpr std::string_view kTokenCancelled = "The id token request was cancelled.";
    static constexpr std::string_view kTokenError = "The id token request met an error: ";
};
