#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/PlatformServices.h"

// Starts the platform services' analytics, delivers their store's reports each frame and offers two
// diagnostic operations against their user-authentication service (bound in the scene). The services
// complete on their own task thread; outcomes for the texts are handed to the main thread, which
// shows them in the next frame.
class ManagerServices : public engine::Component {
public:
    static inline engine::Ref<ManagerServices> instance;

    std::string authCode;  // configured with the scene
    engine::Ref<engine::Text> authCodeGStext;
    engine::Ref<engine::Text> credentialText;    // a failed or cancelled diagnostic sign-in
    engine::Ref<engine::Text> credentialSucces;  // "User signed in successfully:"
    engine::Ref<engine::Text> userDisplayName, userId;
    engine::Ref<engine::Text> currentUserDisplayName, currentUserId;
    engine::Ref<engine::Text> TokenAsyncResult;      // a failed or cancelled id-token request
    engine::Ref<engine::Text> TokenAsyncTaskResult;  // never written: the token is not shown
    AuthService* auth = nullptr;                     // set by the diagnostic sign-in

    // The services; configured with the scene (none: nothing starts).
    std::shared_ptr<PlatformServices> services;

    void Awake() override;
    // Starts the dependency check; its completion switches analytics collection on, whatever it says.
    void Start() override;
    // Shows the outcomes the services handed over, and delivers the store's reports.
    void Update() override;

    // Diagnostic sign-in with a credential made from `authCode`.
    void GetServiceCredential();
    // Shows the current user and requests its id token (needs a diagnostic sign-in first).
    void CurrentServiceUserID();

private:
    // Outcomes waiting for the main thread; shared with the completions, which may outlive us.
    struct Mailbox {
        std::mutex mutex;
        std::vector<std::function<void(ManagerServices&)>> actions;
        void Post(std::function<void(ManagerServices&)> action);
    };
    std::shared_ptr<Mailbox> mailbox_ = std::make_shared<Mailbox>();
};
