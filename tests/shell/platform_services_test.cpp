/*
 * Checks how the services manager reports sign-in, user and token results on screen. A test
 * scripts an outcome on the local services, calls the manager, and then settles: the task thread
 * finishes its work, and a frame lets the main thread show it. StartWith has to come first, since
 * it builds the scene and gives the manager its services. The texts stay as they were until that
 * frame has run.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Scene.h"
#include "shell/LocalPlatformServices.h"
#include "shell/ManagerServices.h"
#include "shell/ServicesSettings.h"

namespace {

class PlatformServicesTest : public GameSceneTest {
protected:
    void StartWith(const std::string& authCode = "code-from-settings") {
        // The manager takes its code from the settings while the scene starts, so the code goes in
        // before Start. The defaults are put back straight after, and the manager keeps the code
        // it took.
        ServicesSettings::Current().authCode = authCode;
        Start();
        ServicesSettings::Current() = ServicesSettings();
        // Each call makes new services, so outcomes scripted for one case do not reach the next.
        // The test shares ownership with the manager and can still wait on them after the scene is
        // gone.
        services = std::make_shared<LocalPlatformServices>();
        manager().services = services;
    }
    ManagerServices& manager() const { return *ManagerServices::instance; }
    // Lets the task thread finish and the main thread show what it handed over.
    void Settle() {
        // The order matters: a frame run before the task has finished could find nothing to show.
        services->WaitIdle();
        Frame();
    }
    std::shared_ptr<LocalPlatformServices> services;
};

}  // namespace

TEST_F(PlatformServicesTest, AnalyticsCollectionIsSwitchedOnWhateverTheDependencyCheckSays) {
    for (bool available : {true, false}) {
        StartWith();
        services->ScriptDependencies(available);
        // Called by hand so that the dependency check runs against the services that were just
        // scripted.
        manager().Start();
        services->WaitIdle();
        EXPECT_TRUE(services->AnalyticsCollectionEnabled()) << available;
    }
}

TEST_F(PlatformServicesTest, TheServiceCodeIsASettingEmptyByDefault) {
    EXPECT_EQ(ServicesSettings().authCode, "");
    StartWith("abc-123");
    EXPECT_EQ(manager().authCode, "abc-123");
}

TEST_F(PlatformServicesTest, TheDiagnosticSignInShowsItsOutcome) {
    struct Case {
        const char* what;
        TaskOutcome outcome;
        std::string credential, success, name, id;
    };
    // Cancelled and failed fill only the credential text, the failed one ending in the scripted
    // error. A completed sign-in leaves that text blank and fills the other three.
    const Case cases[] = {
        {"cancelled", TaskOutcome::Cancelled, "Sign-in with the game-services credential was cancelled.", "", "", ""},
        {"failed", TaskOutcome::Failed, "Sign-in with the game-services credential met an error: refused", "", "",
         ""},
        {"signed in", TaskOutcome::Completed, "", "User signed in successfully:", "Ann Walker", "uid-7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartWith();
        services->ScriptSignIn({c.outcome, {"Ann Walker", "uid-7"}, "refused"});
        manager().GetServiceCredential();
        // No frame has run since the call, so the text must be blank even if the task has already
        // finished.
        EXPECT_EQ(manager().credentialText->text, "") << "shown by the main thread, not the task thread";
        Settle();
        EXPECT_EQ(manager().credentialText->text, c.credential);
        EXPECT_EQ(manager().credentialSucces->text, c.success);
        EXPECT_EQ(manager().userDisplayName->text, c.name);
        EXPECT_EQ(manager().userId->text, c.id);
    }
}

TEST_F(PlatformServicesTest, WithoutAServiceCodeTheSignInFails) {
    StartWith("");
    // The script would give a success, so the failure seen below comes from the missing service
    // code alone.
    services->ScriptSignIn({TaskOutcome::Completed, {"Ann", "uid"}, ""});
    manager().GetServiceCredential();
    Settle();
    EXPECT_EQ(manager().credentialSucces->text, "");
    EXPECT_NE(manager().credentialText->text, "");
}

TEST_F(PlatformServicesTest, TheCurrentUserIsShownAndTheTokenNever) {
    StartWith();
    manager().CurrentServiceUserID();
    Settle();
    EXPECT_EQ(manager().currentUserId->text, "") << "no diagnostic sign-in yet: nothing shown";

    services->ScriptSignIn({TaskOutcome::Completed, {"Ann Walker", "uid-7"}, ""});
    manager().GetServiceCredential();
    Settle();

    const std::pair<TaskOutcome, std::string> tokens[] = {
        {TaskOutcome::Completed, ""},
        {TaskOutcome::Cancelled, "The id token request was cancelled."},
        {TaskOutcome::Failed, "The id token request met an error: expired"},
    };
    for (const auto& [outcome, shown] : tokens) {
        // Clears the message of the round before, since a completed request is expected to show
        // none.
        manager().TokenAsyncResult->text.clear();
        // The token is scripted for every outcome, so it would be noticed wherever it was shown.
        services->ScriptToken({outcome, "Tk-secret-1f2e", "expired"});
        manager().CurrentServiceUserID();
        Settle();
        EXPECT_EQ(manager().currentUserDisplayName->text, "Ann Walker");
        EXPECT_EQ(manager().currentUserId->text, "uid-7");
        EXPECT_EQ(manager().TokenAsyncResult->text, shown);
        EXPECT_EQ(manager().TokenAsyncTaskResult->text, "") << "the token is never shown";
    }
}

TEST_F(PlatformServicesTest, ACompletionAfterTheSceneIsGoneChangesNothing) {
    StartWith();
    services->ScriptSignIn({TaskOutcome::Completed, {"Ann", "uid"}, ""});
    manager().GetServiceCredential();
    // No frame runs between the request and this line, so the outcome cannot have been shown,
    // whether or not the task has finished.
    scene.reset();  // the component goes before its outcome is shown
    services->WaitIdle();
    EXPECT_FALSE(ManagerServices::instance);

    // Nothing of it reaches the manager of the next scene either.
    Start();
    // The further frame gives an outcome left over from the old scene a chance to show itself.
    Frame();
    EXPECT_EQ(manager().currentUserDisplayName->text, "");
    EXPECT_EQ(manager().currentUserId->text, "");
}
