/*
 * Imitates asynchronous services with one worker thread. Each operation copies its scripted answer
 * under the mutex when it is called and posts a completion, which the worker runs later, in
 * posting order. Callbacks therefore arrive on the worker thread, not the caller's. Purchases
 * bypass this queue and go through the scripted store.
 */
#include "shell/LocalPlatformServices.h"

// The thread is the last member declared, so the members Run uses exist before it starts.
LocalPlatformServices::LocalPlatformServices() : thread_([this] { Run(); }) {}

LocalPlatformServices::~LocalPlatformServices() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LocalPlatformServices::ScriptDependencies(bool available) {
    std::lock_guard lock(mutex_);
    dependencies_ = available;
}

void LocalPlatformServices::ScriptSignIn(SignInScript script) {
    std::lock_guard lock(mutex_);
    signIn_ = std::move(script);
}

void LocalPlatformServices::ScriptToken(TokenScript script) {
    std::lock_guard lock(mutex_);
    token_ = std::move(script);
}

void LocalPlatformServices::QueuePurchase(const std::string& productId) {
    // The outcome must be queued before the purchase that consumes it.
    store->Push(engine::PurchaseOutcome::Complete());
    store->Purchase(productId);
}

void LocalPlatformServices::WaitIdle() {
    std::unique_lock lock(mutex_);
    // Both tests are needed, as the queue is already empty while the last task runs. Calling this
    // from a completion would never return.
    idle_.wait(lock, [this] { return tasks_.empty() && !running_; });
}

void LocalPlatformServices::CheckDependencies(DependencyDone done) {
    bool available = false;
    {
        std::lock_guard lock(mutex_);
        available = dependencies_;
    }
    Post([done = std::move(done), available] {
        if (done) done(available);
    });
}

void LocalPlatformServices::SignInWithCredential(const std::string& authCode, SignInDone done) {
    SignInScript script;
    {
        std::lock_guard lock(mutex_);
        script = signIn_;
        if (authCode.empty() && script.outcome == TaskOutcome::Completed) {
            script.outcome = TaskOutcome::Failed;
            script.error = "no authorization code";
        }
        // Recorded before the completion runs; a failed or cancelled sign-in leaves an earlier
        // user in place.
        if (script.outcome == TaskOutcome::Completed) user_ = script.user;
    }
    Post([done = std::move(done), script] {
        if (done) done(script.outcome, script.user, script.error);
    });
}

std::optional<ServiceUser> LocalPlatformServices::CurrentUser() const {
    std::lock_guard lock(mutex_);
    return user_;
}

void LocalPlatformServices::RequestIdToken(bool, TokenDone done) {
    TokenScript script;
    {
        std::lock_guard lock(mutex_);
        script = token_;
    }
    Post([done = std::move(done), script] {
        if (done) done(script.outcome, script.token, script.error);
    });
}

void LocalPlatformServices::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void LocalPlatformServices::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;  // stopping, and nothing left to complete
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        running_ = true;
        // Released while the task runs, because its callback may start another operation, which
        // locks the same mutex.
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
        if (tasks_.empty()) idle_.notify_all();
    }
}
