#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/services/ScriptedInAppStore.h"
#include "shell/PlatformServices.h"

// The stand-in for the platform services on this machine, where no such network service exists:
// completions run on its own task thread with the outcomes set below (tests set them). Unless told
// otherwise the dependency check reports the services missing, a sign-in fails (there is no
// game-services account here) and so does a token request. There is no store either: a purchase fails
// unless one was queued (tests and the client's script queue them).
class LocalPlatformServices final : public PlatformServices, public AuthService {
public:
    struct SignInScript {
        TaskOutcome outcome = TaskOutcome::Failed;
        ServiceUser user;
        std::string error = "no game-services account on this device";
    };
    struct TokenScript {
        TaskOutcome outcome = TaskOutcome::Failed;
        std::string token;
        std::string error = "no signed-in user";
    };

    LocalPlatformServices();
    // Runs the completions still queued, then ends the task thread.
    ~LocalPlatformServices() override;
    LocalPlatformServices(const LocalPlatformServices&) = delete;
    LocalPlatformServices& operator=(const LocalPlatformServices&) = delete;

    // What the next operations answer; set them before starting the operations.
    void ScriptDependencies(bool available);
    void ScriptSignIn(SignInScript script);
    void ScriptToken(TokenScript script);

    bool AnalyticsCollectionEnabled() const { return analytics_; }
    // Buys the product with a purchase that completes when the store next delivers its reports.
    void QueuePurchase(const std::string& productId);

    const std::shared_ptr<engine::ScriptedInAppStore> store =
        std::make_shared<engine::ScriptedInAppStore>(engine::ScriptedInAppStore::WhenUnscripted::Unavailable);
    // Blocks until every operation started so far has completed.
    void WaitIdle();

    void CheckDependencies(DependencyDone done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { analytics_ = enabled; }
    AuthService& DefaultAuth() override { return *this; }
    std::shared_ptr<engine::InAppStore> Store() override { return store; }
    void DeliverStoreReports() override { store->Deliver(); }

    void SignInWithCredential(const std::string& authCode, SignInDone done) override;
    std::optional<ServiceUser> CurrentUser() const override;
    void RequestIdToken(bool forceRefresh, TokenDone done) override;

private:
    void Post(std::function<void()> task);
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;  // a task is being run
    bool stopping_ = false;
    bool dependencies_ = false;
    SignInScript signIn_;
    TokenScript token_;
    std::optional<ServiceUser> user_;
    std::atomic<bool> analytics_{false};
    std::thread thread_;
};
