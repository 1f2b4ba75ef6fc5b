/*
 * Composes the authorization server's address and holds the process's settings, created on first
 * use.
 */
#include "net/SessionSettings.h"

#include "net/ProtocolTexts.h"

std::string SessionSettings::AuthorizationServerAddress() const {
    std::string address(ProtocolTexts::kAddressPrefix);
    // Already HOST:PORT, so no separator is added.
    address += authorizationServer;
    address += ProtocolTexts::kAddressSuffix;
    return address;
}

SessionSettings& SessionSettings::Current() {
    static SessionSettings settings;
    return settings;
}
