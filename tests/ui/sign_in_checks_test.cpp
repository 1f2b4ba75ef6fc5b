/*
 * Drives the sign-in screen of a running game scene and pins what each way in does: the ordinary
 * sign-in, the registration, the sign-in offered by a warning, and the guest entry. A test types a
 * pair into the two inputs, calls a canvas method or taps a button, then reads the message box,
 * the visible modules, the button sounds or the requests recorded in link->sent. Two pieces of
 * shared state steer the outcomes: whether the fixture is connected, and
 * data().coldown_server_iteration, the seconds of cool-down that a sent request sets to 2 and that
 * passing frames run down. A second call in the same test therefore depends on how much time was
 * run before it.
 */
#include <string>

#include "GameSceneFixture.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/NumberText.h"

namespace {

// The pair is held as owning strings because some rows are built at run time; the messages can be
// views because they point at string literals.
struct CheckCase {
    std::string login, password;
    std::string_view en, ru;  // "" when the pair passes the checks
};

}  // namespace

class SignInChecks : public GameSceneTest {
protected:
    void SetUp() override { Start(); }
    // Replaces the contents of both inputs without submitting, so the caller still has to call a
    // canvas method or tap a button.
    void TypePair(const std::string& login, const std::string& password) const {
        Type(canvas().menuInputLogin, login);
        Type(canvas().menuInputPassword, password);
    }
};

TEST_F(SignInChecks, EachFailedCheckShowsItsMessageInEnglishAndRussianAndSendsNothing) {
    // Lengths on both sides of the upper limits: 50 and 30 are the longest accepted, 51 and 31 the
    // first refused.
    const std::string l50(50, 'a'), l51(51, 'a'), p30(30, 'b'), p31(31, 'b');
    // The expected messages also fix the order of the checks. An empty login has length 0, yet the
    // row expects the character message, so characters are judged before length. Rows for one rule
    // keep the other field valid. At the lower limits, "abcde" (5) is refused as a login while
    // "abcdef" (6) passes, and "abcd" (4) is refused as a password while "abcde" (5) passes.
    const CheckCase cases[] = {
        {"", "secret1", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"abcdefg", "", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"ab-cdefg", "secret1", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"ab cdefg", "secret1", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"abcпdefg", "secret1", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"abcdefg", "sec ret", "Invalid characters valid range < a-Z 0-9 @ . >", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >"},
        {"abcde", "secret1", "Login must be 6-50 characters", "Логин должен быть 6-50 символов"},
        {l51, "secret1", "Login must be 6-50 characters", "Логин должен быть 6-50 символов"},
        {"abcdef", "abcd", "Password must be 5-30 characters", "Пароль должен быть 5-30 символов"},
        {"abcdef", p31, "Password must be 5-30 characters", "Пароль должен быть 5-30 символов"},
        {"abcdef", "abcde", "", ""},
        {l50, p30, "", ""},
        {"a.b@c9Z", "Q.@z9", "", ""},
    };
    Connected(true);
    for (const CheckCase& c : cases) {
        for (const Language language : {Language::en, Language::ru}) {
            SCOPED_TRACE(c.login + " / " + c.password + (language == Language::en ? " en" : " ru"));
            SetLanguage(language);
            // An accepted pair leaves a cool-down of 2 behind, which would block the next accepted
            // one, so each round starts from 0 with an empty list of requests.
            data().coldown_server_iteration = 0;
            link->sent.clear();
            TypePair(c.login, c.password);
            canvas().SendAuthorization();
            if (c.en.empty()) {
                EXPECT_EQ(MessageShown(), "");
                EXPECT_EQ(link->Count("authorization"), 1u);
            } else {
                EXPECT_EQ(MessageShown(), language == Language::en ? c.en : c.ru);
                EXPECT_TRUE(link->sent.empty());
                EXPECT_EQ(data().coldown_server_iteration, 0) << "a failed check starts no cool-down";
            }
            // Closes the box so that the next round cannot read this round's message.
            DismissMessage();
        }
    }
}

TEST_F(SignInChecks, AnotherLanguageGetsNoMessageAndSendsNothingButTheCooldownStaysRussian) {
    Connected(true);
    SetLanguage(Language::pt);
    // Three characters fail the login length check, but only English and Russian have a text for
    // it, so the refusal is silent here.
    TypePair("abc", "secret1");
    canvas().SendAuthorization();
    EXPECT_EQ(MessageShown(), "");
    EXPECT_TRUE(link->sent.empty());

    TypePair("walker1", "secret1");
    canvas().SendAuthorization();
    // No time passes after the accepted call above, so this one meets the full cool-down.
    canvas().SendAuthorization();
    // rfind with position 0 returns 0 only when the text starts with the prefix; the seconds after
    // it are left open, and the whole message is printed on failure.
    EXPECT_EQ(MessageShown().rfind("Авторизация блок, ждите еще ", 0), 0u) << MessageShown();
}

TEST_F(SignInChecks, ASecondSignInHalfASecondLaterShowsTheSecondsLeft) {
    Connected(true);
    SetLanguage(Language::en);
    TypePair("walker1", "secret1");
    canvas().SendAuthorization();
    RunFor(0.5f);
    canvas().SendAuthorization();
    const std::string shown = MessageShown();
    ASSERT_EQ(shown.rfind("Авторизация блок, ждите еще ", 0), 0u) << shown;
    // Cuts off the prefix by its length in bytes, which is right for multi-byte Cyrillic text, and
    // parses what remains as the number of seconds.
    const auto left = NumberText::ParseFloat(shown.substr(std::string_view("Авторизация блок, ждите еще ").size()));
    ASSERT_TRUE(left) << shown;
    // 2 seconds less the 0.5 just run leaves 1.5; the margin absorbs frame rounding.
    EXPECT_NEAR(*left, 1.5f, 0.02f);
    EXPECT_EQ(link->Count("authorization"), 1u);
    EXPECT_EQ(ButtonSounds(), 2u) << "the sound plays with the cool-down message too";

    // Accepted again once less than one second remains.
    RunFor(0.55f);
    DismissMessage();
    canvas().SendAuthorization();
    EXPECT_EQ(MessageShown(), "");
    EXPECT_EQ(link->Count("authorization"), 2u);
}

// With isGame set, half a second of frames must leave the value at 2; outside the world the same
// time would bring it down to 1.5.
TEST_F(SignInChecks, TheCooldownRunsOnlyOutsideTheWorld) {
    data().coldown_server_iteration = 2;
    data().isGame = true;
    RunFor(0.5f);
    data().isGame = false;
    EXPECT_FLOAT_EQ(data().coldown_server_iteration, 2);
}

TEST_F(SignInChecks, AConnectedSignInSendsTheInputsAndTheServerButStoresNothingUntilTheReply) {
    Connected(true);
    data().currentServer->ip = "127.0.10.7";
    data().currentServer->port = "3100";
    TypePair("walker1", "secret1");
    canvas().SendAuthorization();
    // Must hold before sent[0] is read below, hence an assertion that stops the test.
    ASSERT_EQ(link->Count("authorization"), 1u);
    // ordered_json keeps insertion order and compares by it, so this pins the order of the keys as
    // well as their values.
    EXPECT_EQ(link->sent[0].message, (nlohmann::ordered_json{{"login", "walker1"},
                                                              {"password", "secret1"},
                                                              {"ip", "127.0.10.7"},
                                                              {"port", "3100"}}));
    // Sending alone must not touch the stored login or password; no reply is delivered in this
    // test, so both stores are still empty.
    EXPECT_EQ(engine::Prefs::GetString("login"), "");
    EXPECT_FALSE(engine::Credentials::Get("password").has_value());
    EXPECT_FLOAT_EQ(data().coldown_server_iteration, 2);
    EXPECT_EQ(ButtonSounds(), 1u);
}

TEST_F(SignInChecks, OfflineTheStoredPairEntersFromTheLocalSaveAndAnyOtherPairIsToldThereIsNoConnection) {
    Connected(false);
    data().local_data_login = "walker1";
    data().local_data_password = "secret1";
    // A well-formed pair whose password differs from the local save, so the refusal comes from the
    // comparison and not from the character or length checks.
    TypePair("walker1", "secret2");
    canvas().SendAuthorization();
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount));
    EXPECT_EQ(MessageShown(), "Нет соединения с сервером, попробуйте позже");
    EXPECT_FALSE(Shown(canvas().moduleWaiting)) << "nothing was sent, nothing is awaited";
    EXPECT_EQ(ButtonSounds(), 1u);
    DismissMessage();

    // Clears any cool-down left by the first attempt, so that the second is judged by its pair
    // alone.
    data().coldown_server_iteration = 0;
    TypePair("walker1", "secret1");
    canvas().SendAuthorization();
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    EXPECT_EQ(data().account->login, "walker1");
    EXPECT_TRUE(link->sent.empty());
}

TEST_F(SignInChecks, RegistrationSendsWhenConnectedAndOtherwiseProposesTheGuestEntry) {
    SetLanguage(Language::en);
    Connected(true);
    TypePair("walker1", "secret1");
    canvas().SendRegistration();
    ASSERT_EQ(link->Count("registration"), 1u);
    // Unlike the ordinary sign-in request, a registration carries no ip or port.
    EXPECT_EQ(link->sent[0].message, (nlohmann::ordered_json{{"login", "walker1"}, {"password", "secret1"}}));
    EXPECT_EQ(engine::Prefs::GetString("login"), "") << "a registration stores nothing";

    RunFor(0.5f);
    canvas().SendRegistration();
    // Registration has its own cool-down text, shown in Russian although English is chosen. The
    // remaining 2 - 0.5 seconds is compared as the exact text "1.5".
    EXPECT_EQ(MessageShown(), std::string("Вы злоупотребляете отправкой запросов, ждите еще ") + "1.5");
    DismissMessage();

    Connected(false);
    // Brings the cool-down from 1.5 to about 0.5, below the one-second threshold, so the next call
    // reaches the connection test instead of the cool-down message.
    RunFor(1);
    SetLanguage(Language::ru);
    canvas().SendRegistration();
    EXPECT_EQ(MessageShown(), "Сервер недоступен, вы можете использовать 'ГОСТЕВОЙ ВХОД'");
    EXPECT_EQ(link->Count("registration"), 1u);
    // One sound each for the sent request, the cool-down refusal and the offline refusal.
    EXPECT_EQ(ButtonSounds(), 3u);

    DismissMessage();
    TypePair("walker1", "abc");
    canvas().SendRegistration();
    EXPECT_EQ(MessageShown(), "Пароль должен быть 5-30 символов");
    EXPECT_EQ(ButtonSounds(), 3u) << "no sound after a failed check";
}

// Covers ShowModuleWarningAuthorization, which picks among four outcomes: a request when
// connected, a warning when the device holds a guest, an error for a malformed pair, and entry
// from the local save when offline.
TEST_F(SignInChecks, TheWarningSignInSendsWhenConnectedAndSignsInOfflineOnlyWithoutAConnection) {
    SetLanguage(Language::en);
    data().local_data_login = "walker1";
    data().local_data_password = "secret1";
    TypePair("walker1", "secret1");

    Connected(true);
    canvas().ShowModuleWarningAuthorization();
    ASSERT_EQ(link->Count("authorization"), 1u);
    // This route sends just the pair, without the server's ip and port that SendAuthorization
    // adds.
    EXPECT_EQ(link->sent[0].message, (nlohmann::ordered_json{{"login", "walker1"}, {"password", "secret1"}}));
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount)) << "connected: the server's reply decides";

    // A stored login of "guest" opens the warning screen instead of sending, so the count stays at
    // 1 even though the connection is up.
    data().local_data_login = "guest";
    canvas().ShowModuleWarningAuthorization();
    EXPECT_TRUE(Shown(canvas().moduleWarningEntrace));
    EXPECT_EQ(link->Count("authorization"), 1u);

    Connected(false);
    data().local_data_login = "walker1";
    // A two-character login fails the checks; this route answers with one general message rather
    // than naming the broken rule.
    TypePair("wa", "secret1");
    canvas().ShowModuleWarningAuthorization();
    EXPECT_EQ(MessageShown(), "Credentials are not correct");
    DismissMessage();
    TypePair("walker1", "secret1");
    canvas().ShowModuleWarningAuthorization();
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount));
    // None of the calls above plays the button sound, in contrast to SendAuthorization and
    // SendRegistration.
    EXPECT_EQ(ButtonSounds(), 0u);
}

// A stored login other than "guest" opens the confirmation and leaves flagGuestEntrace unset. With
// an empty or "guest" login there is no account to lose, so the entry goes ahead at once.
TEST_F(SignInChecks, GuestEntryWarnsBeforeReplacingAStoredAccount) {
    data().local_data_login = "walker1";
    canvas().GuestModule();
    EXPECT_TRUE(Shown(canvas().moduleGuestEntrace));
    EXPECT_FALSE(data().flagGuestEntrace);

    for (const std::string stored : {"", "guest"}) {
        data().local_data_login = stored;
        canvas().GuestModule();
        EXPECT_TRUE(data().flagGuestEntrace);
        // Either screen counts as having entered; which one appears is not fixed here.
        EXPECT_TRUE(Shown(canvas().moduleMenuAccount) || Shown(canvas().moduleCreateCharacter));
    }
}

TEST_F(SignInChecks, BackToSignInClosesTheMenusAndShowsTheSignInScreen) {
    canvas().SelectModuleMenuAccount();
    canvas().SelectModuleAuthorization();
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount));
    EXPECT_TRUE(Shown(canvas().moduleAuthorization));
}

TEST_F(SignInChecks, TheInputsStartWithTheStoredLoginAndPassword) {
    // SetUp has already started a scene with nothing stored. It is dropped, the stores are filled,
    // and only then is a new one started, because the inputs are filled at start.
    scene.reset();
    engine::Prefs::SetString("login", "walker1");
    ASSERT_TRUE(engine::Credentials::Set("password", "secret1"));
    Start();
    EXPECT_EQ(canvas().menuInputLogin->text(), "walker1");
    EXPECT_EQ(canvas().menuInputPassword->text(), "secret1");
}

TEST_F(SignInChecks, TheSignInPanelAndTheGuestWarningsSpeakTheChosenLanguage) {
    const std::string panel = "UI/canvasMenu/moduleAuthorization/panelAuthorization/";
    const std::string guest = "UI/canvasMenu/moduleGuestEntrace/";
    const std::string device = "UI/canvasMenu/moduleWarningEntrace/";
    // Each row gives an object path and then its text in Russian, English and Portuguese, in that
    // order.
    ExpectLabels({
        {panel + "labelLogin", "Логин", "Login", "Usuário"},
        {panel + "menuInputLogin/placeholder", "Введите логин", "Enter your login", "Digite seu usuário"},
        {panel + "labelPassword", "Пароль", "Password", "Senha"},
        {panel + "menuInputPassword/placeholder", "Введите пароль", "Enter your password", "Digite sua senha"},
        {panel + "menuToggleRememberMe/label", "Запомнить меня", "Remember me", "Lembrar de mim"},
        {panel + "buttonSignIn/label", "Войти", "Sign in", "Entrar"},
        {panel + "buttonRegistration/label", "Регистрация", "Register", "Registrar"},
        {panel + "buttonGuest/label", "Гостевой вход", "Guest", "Entrar como convidado"},
        {"UI/canvasMenu/moduleAuthorization/panelGameName/title", "Survival", "Survival", "Survival"},
        {guest + "text", "Гостевой вход заменит сохранённый аккаунт.", "A guest entry replaces the stored account.",
         "A entrada como convidado substitui a conta salva."},
        {guest + "buttonConfirm/label", "Продолжить", "Continue", "Continuar"},
        {guest + "buttonWarningSignIn/label", "Войти", "Sign in", "Entrar"},
        {guest + "buttonCancel/label", "Отмена", "Cancel", "Cancelar"},
        {device + "text", "На этом устройстве играет гость.", "This device plays as a guest.",
         "Este dispositivo joga como convidado."},
        {device + "buttonClose/label", "Закрыть", "Close", "Fechar"},
    });
}

TEST_F(SignInChecks, APlaceholderShowsOnlyWhileItsFieldIsEmpty) {
    // Gives false for a missing placeholder as well as for a disabled one, so a "hidden" result
    // means something only where the placeholder is known to exist.
    auto shown = [](const engine::Ref<engine::InputField>& field) {
        const engine::Graphic* hint = field->placeholder();
        return hint && hint->enabled();
    };
    ASSERT_NE(canvas().menuInputLogin->placeholder(), nullptr);
    EXPECT_TRUE(shown(canvas().menuInputLogin)) << "nothing stored, nothing typed";
    EXPECT_TRUE(shown(canvas().menuInputPassword));
    // Each call fills one field and empties the other, showing that the hints follow their own
    // field and come back when it is cleared.
    TypePair("walker1", "");
    EXPECT_FALSE(shown(canvas().menuInputLogin));
    EXPECT_TRUE(shown(canvas().menuInputPassword));
    TypePair("", "secret1");
    EXPECT_TRUE(shown(canvas().menuInputLogin));
    EXPECT_FALSE(shown(canvas().menuInputPassword));
}

TEST_F(SignInChecks, APrefilledFieldHidesItsPlaceholder) {
    scene.reset();
    // Only the login is stored, so the empty password field serves as the contrast: its hint must
    // remain.
    engine::Prefs::SetString("login", "walker1");
    Start();
    EXPECT_EQ(canvas().menuInputLogin->text(), "walker1");
    EXPECT_FALSE(canvas().menuInputLogin->placeholder()->enabled());
    EXPECT_TRUE(canvas().menuInputPassword->placeholder()->enabled());
}

// Repeats the warning sign-in through the button itself, so it also proves that the button is
// wired to that path and that the guest confirmation closes only after a successful entry.
TEST_F(SignInChecks, TheGuestEntryWarningsSignInButtonRunsTheWarningSignIn) {
    const std::string button = "UI/canvasMenu/moduleGuestEntrace/buttonWarningSignIn";
    SetLanguage(Language::en);
    data().local_data_login = "walker1";
    data().local_data_password = "secret1";
    TypePair("walker1", "secret1");

    Connected(true);
    canvas().GuestModule();
    ASSERT_TRUE(Shown(canvas().moduleGuestEntrace));
    Tap(button);
    ASSERT_EQ(link->Count("authorization"), 1u) << "connected: sent";
    EXPECT_EQ(link->sent.back().message, (nlohmann::ordered_json{{"login", "walker1"}, {"password", "secret1"}}));
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount)) << "the server's reply decides";
    EXPECT_TRUE(Shown(canvas().moduleGuestEntrace));

    Connected(false);
    TypePair("wa", "secret1");
    Tap(button);
    EXPECT_EQ(MessageShown(), "Credentials are not correct");
    DismissMessage();
    // Passes the character and length checks but is not the stored pair, which separates this
    // silent refusal from the "wa" case above.
    TypePair("walker1", "other1");
    Tap(button);
    EXPECT_FALSE(Shown(canvas().moduleMenuAccount)) << "not the stored pair: nothing happens";
    TypePair("walker1", "secret1");
    Tap(button);
    EXPECT_TRUE(Shown(canvas().moduleMenuAccount)) << "offline from the local save";
    EXPECT_FALSE(Shown(canvas().moduleGuestEntrace));
    EXPECT_EQ(link->Count("authorization"), 1u) << "nothing sent without a connection";
    EXPECT_FALSE(data().flagGuestEntrace) << "a sign-in, not a guest entry";
}
