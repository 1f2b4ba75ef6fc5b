#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/InAppStore.h"

// The platform services the client may run with: a dependency check, an analytics collection switch,
// a user-authentication service and the in-app store. Every asynchronous operation but the store's
// completes on a task thread of the services, never on the caller's thread; the services outlive
// the completions they run. The store reports on the main thread, in `DeliverStoreReports`.
enum class TaskOutcome { Completed, Failed, Cancelled };

struct ServiceUser {
    std::string displayName;
    std::string userId;
};

class AuthService {
public:
    using SignInDone = std::function<void(TaskOutcome outcome, const ServiceUser& user, const std::string& error)>;
    // The token is handed over for the caller to use; it must never be shown, logged or stored.
    using TokenDone = std::function<void(TaskOutcome outcome, const std::string& token, const std::string& error)>;

    virtual ~AuthService() = default;
    // Signs in with a credential made from a game-services authorization code.
    virtual void SignInWithCredential(const std::string& authCode, SignInDone done) = 0;
    // The signed-in user, if any.
    virtual std::optional<ServiceUser> CurrentUser() const = 0;
    virtual void RequestIdToken(bool forceRefresh, TokenDone done) = 0;
};

class PlatformServices {
public:
    using DependencyDone = std::function<void(bool available)>;

    virtual ~PlatformServices() = default;
    virtual void CheckDependencies(DependencyDone done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    // The authentication service's default instance.
    virtual AuthService& DefaultAuth() = 0;
    // The in-app store, shared with the game's shop.
    virtual std::shared_ptr<engine::InAppStore> Store() = 0;
    // Hands the store's waiting reports to its handlers; the main thread calls it every frame.
    virtual void DeliverStoreReports() = 0;
};
