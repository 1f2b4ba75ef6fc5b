/*
 * Carries results from the services' task thread to the interface. Completions that have something
 * to show post an action to the mailbox instead of touching a widget, and Update runs the waiting
 * actions on this component. GetServiceCredential must come before CurrentServiceUserID, because
 * it sets the authentication service the latter uses.
 */
#include "shell/ManagerServices.h"

#include "engine/services/Log.h"
#include "shell/ServicesTexts.h"

namespace {

void Show(const engine::Ref<engine::Text>& widget, std::string text) {
    if (engine::Text* t = widget.get()) t->text = std::move(text);
}

}  // namespace

void ManagerServices::Mailbox::Post(std::function<void(ManagerServices&)> action) {
    std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

void ManagerServices::Awake() { instance = this; }

void ManagerServices::Start() {
    if (!services) return;
    // Captured as a raw pointer: a shared one could make the task thread drop the last reference
    // and run a destructor that joins that same thread.
    PlatformServices* platform = services.get();
    platform->CheckDependencies([platform](bool available) {
        if (!available) engine::Log::Debug("platform services: dependencies missing");
        platform->SetAnalyticsCollectionEnabled(true);
    });
}

void ManagerServices::Update() {
    if (services) services->DeliverStoreReports();
    std::vector<std::function<void(ManagerServices&)>> actions;
    {
        // The lock covers only the swap. Actions run after it is released, so services can keep
        // posting meanwhile, and anything posted during the loop waits for the next update.
        std::lock_guard lock(mailbox_->mutex);
        actions.swap(mailbox_->actions);
    }
    for (auto& action : actions) action(*this);
}

void ManagerServices::GetServiceCredential() {
    if (!services) return;
    auth = &services->DefaultAuth();
    auth->SignInWithCredential(
        authCode, [mailbox = mailbox_](TaskOutcome outcome, const ServiceUser& user, const std::string& error) {
            // Values are copied into the action because the callback's references need not last
            // until the next update. The component arrives as an argument, so nothing here keeps a
            // pointer to it.
            mailbox->Post([outcome, user, error](ManagerServices& self) {
                if (outcome == TaskOutcome::Cancelled) {
                    Show(self.credentialText, std::string(ServicesTexts::kSignInCancelled));
                } else if (outcome == TaskOutcome::Failed) {
                    Show(self.credentialText, std::string(ServicesTexts::kSignInError) + error);
                } else {
                    engine::Log::Debug("User signed in successfully: {} ({})", user.displayName, user.userId);
                    Show(self.credentialSucces, std::string(ServicesTexts::kSignedIn));
                    Show(self.userDisplayName, user.displayName);
                    Show(self.userId, user.userId);
                }
            });
        });
}

void ManagerServices::CurrentServiceUserID() {
    // Set as soon as a sign-in is started, whatever its outcome, so the user is checked separately
    // below.
    if (!auth) return;
    const std::optional<ServiceUser> user = auth->CurrentUser();
    if (!user) return;
    Show(currentUserDisplayName, user->displayName);
    Show(currentUserId, user->userId);
    auth->RequestIdToken(true, [mailbox = mailbox_](TaskOutcome outcome, const std::string&, const std::string& error) {
        if (outcome == TaskOutcome::Completed) return;  // the token is neither shown nor kept
        mailbox->Post([outcome, error](ManagerServices& self) {
            if (outcome == TaskOutcome::Cancelled)
                Show(self.TokenAsyncResult, std::string(ServicesTexts::kTokenCancelled));
            else
                Show(self.TokenAsyncResult, std::string(ServicesTexts::kTokenError) + error);
        });
    });
}
