/*
 * Sends the form that turns a guest into a registered account and checks the three ways it can
 * end: a message to the server with the waiting screen, a notice that the server is unavailable,
 * or a refusal of the characters typed. SetUp signs in a guest and picks English, as the notices
 * are compared word for word. Each test sets the connection before it sends.
 */
#include "GameSceneFixture.h"
#include "world/player/LocalPlayerMovement.h"

class GuestRegistration : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        // One character object is shared by the account data and the player's movement, so both
        // speak of the same guest.
        auto guest = std::make_shared<CustomComponents::Character>("Guest7", "texture_skin_01");
        data().selectedCharacter = guest;
        LocalPlayerMovement::instance->character = guest;
        data().flagGuestEntrace = true;
        data().account->Authorization("guest", "plume", "plume");
        SetLanguage(Language::en);
    }
    void TypeForm(const std::string& login, const std::string& password) const {
        Type(canvas().gameGuestInputLogin, login);
        Type(canvas().gameGuestInputPassword, password);
    }
};

TEST_F(GuestRegistration, SendsEvenOneCharacterInputsKeepsThemAndShowsTheWaitingScreen) {
    Connected(true);
    // One character in each field is enough; the form sets no greater minimum length.
    TypeForm("n", "p");
    canvas().SendGuestRegistration();
    ASSERT_EQ(link->Count("registration"), 1u);
    const auto& message = link->sent[0].message;
    EXPECT_EQ(message["login"], "n");
    EXPECT_EQ(message["password"], "p");
    // The name is not typed in the form but comes from the guest's character.
    EXPECT_EQ(message["name"], "Guest7");
    EXPECT_TRUE(message.contains("server_data_last_date_second"));
    EXPECT_EQ(data().sendLogin, "n");
    EXPECT_EQ(data().sendPassword, "p");
    EXPECT_TRUE(Shown(canvas().moduleWaiting));

    // Pressed again while waiting: the waiting screen stays.
    canvas().SendGuestRegistration();
    EXPECT_TRUE(Shown(canvas().moduleWaiting));
}

TEST_F(GuestRegistration, WithoutAConnectionItSaysTheServerIsUnavailableAndOpensNoWaitingScreen) {
    Connected(false);
    TypeForm("newguest1", "guestpw1");
    canvas().SendGuestRegistration();
    EXPECT_EQ(MessageShown(), "Server unavailable, you can use 'GUEST'");
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
    EXPECT_TRUE(link->sent.empty());
    EXPECT_EQ(data().sendLogin, "");
}

TEST_F(GuestRegistration, ForbiddenCharactersAreRefusedBeforeAnythingElse) {
    // The connection is up, so a refusal here can only come from what was typed.
    Connected(true);
    // The first pair fails by the space in its login, though its password is fine.
    for (const auto& [login, password] : {std::pair{"new guest", "pw"}, std::pair{"newguest", ""}}) {
        TypeForm(login, password);
        canvas().SendGuestRegistration();
        EXPECT_EQ(MessageShown(), "Invalid characters valid range < a-Z 0-9 @ . >") << login << "/" << password;
        // Cleared so that the next pass has to raise a message of its own.
        DismissMessage();
    }
    EXPECT_TRUE(link->sent.empty());
    EXPECT_FALSE(Shown(canvas().moduleWaiting));
}

TEST_F(GuestRegistration, TheFormToggles) {
    canvas().ShowModuleGuestRegistration();
    // The world has not been entered, so the module's own active flag is accepted even where Shown
    // says no. The closing check reads that flag alone.
    EXPECT_TRUE(Shown(canvas().moduleGuestRegistration) || canvas().moduleGuestRegistration->activeSelf());
    canvas().ShowModuleGuestRegistration();
    EXPECT_FALSE(canvas().moduleGuestRegistration->activeSelf());
}

TEST_F(GuestRegistration, TheFormSpeaksTheChosenLanguage) {
    const std::string form = "UI/canvasGame/moduleGuestRegistration/";
    ExpectLabels({
        {form + "title", "Регистрация гостевого аккаунта", "Register the guest account", "Registrar a conta de convidado"},
        {form + "gameGuestInputLogin/placeholder", "Введите логин", "Enter your login", "Digite seu usuário"},
        {form + "gameGuestInputPassword/placeholder", "Введите пароль", "Enter your password", "Digite sua senha"},
        {form + "buttonSend/label", "Отправить", "Send", "Enviar"},
        {form + "buttonClose/label", "Отмена", "Cancel", "Cancelar"},
    });
}
