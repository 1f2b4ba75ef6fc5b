#pragma once

#include <string>

// Settings of the platform services. The scene builder reads them.
struct ServicesSettings {
    // The game-services server authorization code the diagnostic sign-in makes its credential from;
    // empty unless configured.
    std::string authCode;

    static ServicesSettings& Current();
};
