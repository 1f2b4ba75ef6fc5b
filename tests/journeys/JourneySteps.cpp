/*
 * Scripts the replies of a test server, reads back the events it received and supplies the
 * commands of a first sign-in.
 */
#include "JourneySteps.h"

#include <gtest/gtest.h>

namespace journey {

// A failed assertion here leaves only this function; the calling test carries on.
void Answer(nettest::ScriptedServer& server, const std::string& event, const std::string& reply,
            const nlohmann::ordered_json& data) {
    ASSERT_TRUE(server.Command({{"cmd", "answer"}, {"event", event}, {"reply", reply}, {"data", data}})["ok"]);
}

std::vector<nlohmann::ordered_json> Events(nettest::ScriptedServer& server, const std::string& name) {
    std::vector<nlohmann::ordered_json> found;
    // An event sent without arguments yields an empty object, so the result still has one entry
    // per matching event.
    for (const nlohmann::ordered_json& r : server.Received())
        if (r.value("type", "") == "event" && r.value("event", "") == name)
            found.push_back(r["args"].empty() ? nlohmann::ordered_json::object() : r["args"][0]);
    return found;
}

std::vector<std::string> FirstStartSignIn() {
    return {"until moduleSystemLanguage shown 5",
            "tap buttonLanguageEn",
            "tap buttonContinue",
            "until moduleSystemLicenseAgreement shown 2",
            "tap buttonAccept",
            "until panelSelectServer shown 2",
            "until button_server_data shown 10",
            "tap button_server_data",
            "until panelAuthorization shown 2",
            "type menuInputLogin walker1",
            "type menuInputPassword secret1",
            "tap buttonSignIn"};
}

}  // namespace journey
