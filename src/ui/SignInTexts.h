#pragma once

#include <string_view>

// Messages of the first-start, sign-in, registration, guest and account screens, and the analytics
// events they send. English texts go to language 1, Russian to language 0.
struct SignInTexts {
    static constexpr std::string_view kCharactersEn = "Invalid characters valid range < a-Z 0-9 @ . >";
    static constexpr std::string_view kCharactersRu = "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >";
    static constexpr std::string_view kLoginLengthEn = "Login must be 6-50 characters";
    static constexpr std::string_view kLoginLengthRu = "Логин должен быть 6-50 символов";
    static constexpr std::string_view kPasswordLengthEn = "Password must be 5-30 characters";
    static constexpr std::string_view kPasswordLengthRu = "Пароль должен быть 5-30 символов";
    static constexpr std::string_view kServerUnavailableEn = "Server unavailable, you can use 'GUEST'";
    static constexpr std::string_view kServerUnavailableRu = "Сервер недоступен, вы можете использовать 'ГОСТЕВОЙ ВХОД'";
    static constexpr std::string_view kCredentialsEn = "Credentials are not correct";
    static constexpr std::string_view kCredentialsRu = "Учетные данные не корректны";
    static constexpr std::string_view kNoConnectionEn = "No connection to the server, try again later";
    static constexpr std::string_view kNoConnectionRu = "Нет соединения с сервером, попробуйте позже";
    static constexpr std::string_view kNoAnswerEn = "The server does not answer, try again later";
    static constexpr std::string_view kNoAnswerRu = "Сервер не отвечает, попробуйте позже";
    // The cool-down messages are Russian in every language; the seconds left follow them.
    static constexpr std::string_view kSignInCooldown = "Авторизация блок, ждите еще ";
    static constexpr std::string_view kRegistrationCooldown = "Вы злоупотребляете отправкой запросов, ждите еще ";

    static constexpr std::string_view kNicknameEn = "Invalid characters nickname valid range < a-Z 0-9>";
    static constexpr std::string_view kNicknameRu = "Некорректный никнейм допустимый диапазон < a-Z 0-9>";
    static constexpr std::string_view kNameLengthEn = "Character name must be 4-15 characters";
    static constexpr std::string_view kNameLengthRu = "Имя персонажа должно быть 4-15 символов";

    static constexpr std::string_view kShowLicense = "show_license";
    static constexpr std::string_view kReadLicense = "read_license";
    static constexpr std::string_view kShowMenuAccount = "show_menu_account";

    static constexpr std::string_view kLicenseFalse = "false";

    // Limits of the typed texts, inclusive.
    static constexpr size_t kLoginMin = 6, kLoginMax = 50;
    static constexpr size_t kPasswordMin = 5, kPasswordMax = 30;
    static constexpr size_t kNameMin = 4, kNameMax = 15;
    // The warning screen's sign-in takes inputs longer than this.
    static constexpr size_t kWarningMinLength = 2;
    // A request is accepted once less than this remains of the cool-down, which it sets anew.
    static constexpr float kCooldownAccept = 1;
    static constexpr float kCooldown = 2;
    // Seconds a sign-in or registration request waits for its reply behind the waiting screen.
    static constexpr float kReplyTimeout = 20;
};
