/*
 * Holds the fixed captions and messages of the menu screens as compile-time constants, one
 * ShellLabel for each text with its translations side by side. The position inside the braces
 * carries the language, so two swapped strings still compile and would show a player the wrong
 * language. The groups follow the screens, and a text with a different role has its own label even
 * where the wording is close.
 */
#pragma once

#include "shell/Localization.h"

// The registered texts of the menu screens (first start, sign-in, server list, guest warnings,
// guest registration, account and character creation), in Russian, English and Portuguese.
struct MenuLabels {
    // Sign-in panel.
    static constexpr ShellLabel kLogin{"Логин", "Login", "Usuário"};
    static constexpr ShellLabel kLoginHint{"Введите логин", "Enter your login", "Digite seu usuário"};
    static constexpr ShellLabel kPassword{"Пароль", "Password", "Senha"};
    static constexpr ShellLabel kPasswordHint{"Введите пароль", "Enter your password", "Digite sua senha"};
    static constexpr ShellLabel kRememberMe{"Запомнить меня", "Remember me", "Lembrar de mim"};
    // The act of signing in, where kLogin names the field: the languages use different words for
    // the two, so one label can't serve both.
    static constexpr ShellLabel kSignIn{"Войти", "Sign in", "Entrar"};
    static constexpr ShellLabel kRegister{"Регистрация", "Register", "Registrar"};
    // Named as the message that proposes it when the server is unavailable.
    static constexpr ShellLabel kGuest{"Гостевой вход", "Guest", "Entrar como convidado"};
    static constexpr ShellLabel kServers{"Серверы", "Servers", "Servidores"};

    // First start.
    static constexpr ShellLabel kChooseLanguage{"Выберите язык", "Choose a language", "Escolha o idioma"};
    static constexpr ShellLabel kContinue{"Продолжить", "Continue", "Continuar"};
    static constexpr ShellLabel kTerms{"Условия использования", "Terms of use", "Termos de uso"};
    // kAccept repeats the verb of this sentence in each language, so a change of wording belongs
    // in both.
    static constexpr ShellLabel kTermsText{"Примите условия использования, чтобы играть.",
                                           "Accept the terms of use to play.", "Aceite os termos de uso para jogar."};
    static constexpr ShellLabel kAccept{"Принять", "Accept", "Aceitar"};
    static constexpr ShellLabel kRead{"Читать", "Read", "Ler"};
    static constexpr ShellLabel kDecline{"Отклонить", "Decline", "Recusar"};

    // Guest warnings and the guest registration form.
    static constexpr ShellLabel kGuestWarning{"Гостевой вход заменит сохранённый аккаунт.",
                                              "A guest entry replaces the stored account.",
                                              "A entrada como convidado substitui a conta salva."};
    // States what is already so on the device, while kGuestWarning tells what a guest entry will
    // do, so the two are not interchangeable.
    static constexpr ShellLabel kGuestDeviceWarning{"На этом устройстве играет гость.", "This device plays as a guest.",
                                                    "Este dispositivo joga como convidado."};
    static constexpr ShellLabel kGuestRegistration{"Регистрация гостевого аккаунта", "Register the guest account",
                                                   "Registrar a conta de convidado"};
    static constexpr ShellLabel kSend{"Отправить", "Send", "Enviar"};
    static constexpr ShellLabel kCancel{"Отмена", "Cancel", "Cancelar"};
    static constexpr ShellLabel kClose{"Закрыть", "Close", "Fechar"};

    // Account screen and character creation.
    static constexpr ShellLabel kStart{"Играть", "Start", "Jogar"};
    // Translated by meaning: the Russian and Portuguese words say "play" where the English says
    // "Start".
    static constexpr ShellLabel kBack{"Назад", "Back", "Voltar"};
    static constexpr ShellLabel kNewCharacter{"Новый персонаж", "New character", "Novo personagem"};
    static constexpr ShellLabel kCharacterName{"Имя персонажа", "Character name", "Nome do personagem"};
    static constexpr ShellLabel kCreate{"Создать", "Create", "Criar"};
};
