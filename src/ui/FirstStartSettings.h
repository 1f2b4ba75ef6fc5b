#pragma once

#include <string>
#include <string_view>

// Settings of the first-start screens. The scene builder reads them.
struct FirstStartSettings {
    static constexpr std::string_view kDefaultLicenseAgreementAddress = "https://survival-client.example/terms";

    // The web page the terms-of-use screen opens to be read.
    std::string licenseAgreementAddress = std::string(kDefaultLicenseAgreementAddress);

    // The settings of this process.
    static FirstStartSettings& Current();
};
