/*
 * Follows the waiting screen from a sent request to each thing that can close it: a reply, a lost
 * connection or a time limit. Requests go out through the canvas, and the server's side is played
 * by calling the NetworkCommunication handlers directly or by changing the link. Time is advanced
 * by hand, both to pass the cool-down between requests and to reach the limit.
 */
#include <string>

#include "GameSceneFixture.h"
#include "net/NetworkCommunication.h"

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

// A sign-in or registration sent to the server waits behind the waiting screen until its answer.
class SignInWaiting : public GameSceneTest {
protected:
    // Prepares a valid pair and a live connection, so that each test can send at once.
    void SetUp() override {
        Start();
        SetLanguage(Language::en);
        Connected(true);
        Type(canvas().menuInputLogin, "walker1");
        Type(canvas().menuInputPassword, "secret1");
    }
    NetworkCommunication& connection() const { return *NetworkCommunication::instance; }
};

TEST_F(SignInWaiting, TheWaitingScreenShowsUntilTheSignInReplyArrives) {
    ASSERT_FALSE(Shown(canvas().moduleWaiting));
    canvas().SendAuthorization();
    ASSERT_EQ(link->Count("authorization"), 1u);
    EXPECT_TRUE(Shown(canvas().moduleWaiting));
    RunFor(5);
    EXPECT_TRUE(Shown(canvas().moduleWaiting)) << "no answer yet";
    EXPECT_EQ(MessageShown(), "");

    // Plays the server's answer by hand; the empty character list still leads to the account menu.
    connection().EventAuthorization(
        Json{{"login", "walker1"}, {"password", "secret1"}, {"token", "tok"}, {"characters", Json::array()}});
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    RunFor(1);
    EXPECT_EQ(MessageShown(), "");
}

TEST_F(SignInWaiting, EveryReplyToARegistrationClosesTheWaitingScreen) {
    // The handler is kept as a member pointer so that one loop can run them all; reply only labels
    // the trace.
    struct Case {
        const char* reply;
        void (NetworkCommunication::*handle)(const Json&);
        Json message;
        std::string shown;  // the message box after the reply
    };
    const Case cases[] = {
        {"registrationdone", &NetworkCommunication::sockRegistrationDone, Json::object(), ""},
        {"registrationerror", &NetworkCommunication::sockRegistrationError, Json::object(), ""},
        {"autorizeerror", &NetworkCommunication::sockAutorizeError, Json::object(), ""},
        {"messageError", &NetworkCommunication::EventMessageError, Json{{"msg", "Login taken"}}, "Login taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Leaves 2 - 1.1 = 0.9 seconds, under the one second at which a new request is accepted.
        RunFor(1.1f);  // past the cool-down
        canvas().SendRegistration();
        ASSERT_TRUE(Shown(canvas().moduleWaiting));
        Frame();
        (connection().*c.handle)(c.message);
        EXPECT_FALSE(Shown(canvas().moduleWaiting));
        Frame();
        // Only messageError carries a text for the player; the other replies close the screen
        // without a message.
        EXPECT_EQ(MessageShown(), c.shown);
        DismissMessage();
    }
    EXPECT_EQ(link->Count("registration"), 4u);
}

TEST_F(SignInWaiting, ALostConnectionClosesTheWaitingScreenWithAMessageInTheLanguage) {
    for (const Language language : {Language::en, Language::ru}) {
        SetLanguage(language);
        // The previous round ended with the link down, so it has to be restored before sending
        // again.
        Connected(true);
        RunFor(1.1f);
        canvas().SendAuthorization();
        ASSERT_TRUE(Shown(canvas().moduleWaiting));
        RunFor(0.5f);
        link->connected = false;  // the socket is gone before the alive check notices
        Frame();
        EXPECT_FALSE(Shown(canvas().moduleWaiting));
        EXPECT_EQ(MessageShown(), language == Language::en ? "No connection to the server, try again later"
                                                           : "Нет соединения с сервером, попробуйте позже");
        DismissMessage();
    }
}

TEST_F(SignInWaiting, AServerThatNeverAnswersIsGivenUpAfterTwentySeconds) {
    canvas().SendAuthorization();
    // Stops half a second short of the limit; the extra second below brings the wait to 20.5.
    RunFor(19.5f);
    EXPECT_TRUE(Shown(canvas().moduleWaiting));
    EXPECT_EQ(MessageShown(), "");
    RunFor(1);
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
    EXPECT_EQ(MessageShown(), "The server does not answer, try again later");

    // A later request waits anew.
    DismissMessage();
    canvas().SendAuthorization();
    EXPECT_TRUE(Shown(canvas().moduleWaiting));
    // Ten seconds on a fresh count is well within the limit. Had the count carried on from the
    // first request, the screen would already be closed.
    RunFor(10);
    EXPECT_TRUE(Shown(canvas().moduleWaiting));
}
