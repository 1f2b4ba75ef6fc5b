/*
 * Walks through what a player meets before signing in: the language screen, the terms, the server
 * list and the sign-in panel behind it. The canvas methods are mostly called directly, and the
 * results are read from the active screens, the stored preferences, the analytics log and the quit
 * request. FirstStart stops at the started scene without entering the world, while TermsPage
 * leaves Start to the test so that settings can be changed first. Preferences, analytics and
 * FirstStartSettings live outside the scene, so they carry over when a test drops one scene and
 * starts another.
 */
#include <algorithm>

#include "FakeOpener.h"
#include "GameSceneFixture.h"
#include "TempDir.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/services/Application.h"
#include "engine/storage/Prefs.h"
#include "engine/services/Analytics.h"
#include "ui/FirstStartSettings.h"

namespace {

// Counts the events by name in the log of what was sent, so other events in between do not matter.
long LicenseShows() {
    const auto& sent = engine::Analytics::Sent();
    return std::count(sent.begin(), sent.end(), "show_license");
}

}  // namespace

class FirstStart : public GameSceneTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FirstStart, TheLanguageScreenOpensUntilTheTermsAreAccepted) {
    EXPECT_TRUE(Shown(canvas().moduleSystemLanguage));
    EXPECT_FALSE(Shown(canvas().panelAuthorization));
    EXPECT_FALSE(Shown(canvas().panelGameName));
}

// The same call opens and closes the terms by turns. Of the three calls the first and third open
// them, which makes two events, and the closing one in the middle sends none.
TEST_F(FirstStart, EveryOpeningOfTheTermsSendsShowLicenseAndClosingOpensTheServerList) {
    canvas().ShowSystemLicenseAgreement();
    EXPECT_TRUE(Shown(canvas().moduleSystemLicenseAgreement));
    EXPECT_FALSE(Shown(canvas().panelAuthorization));
    canvas().ShowSystemLicenseAgreement();
    EXPECT_FALSE(Shown(canvas().moduleSystemLicenseAgreement));
    EXPECT_TRUE(canvas().panelSelectServer->activeSelf());
    canvas().ShowSystemLicenseAgreement();
    EXPECT_EQ(LicenseShows(), 2);
}

TEST_F(FirstStart, AcceptingStoresTrueOpensTheServerListAndAppliesTheLowSettings) {
    // Starts from 1 so that the 0 read after accepting shows a real change.
    engine::Prefs::SetInt("setting_graphic", 1);
    canvas().ShowSystemLicenseAgreement();
    canvas().SystemLicenceAgreementTrue();
    EXPECT_EQ(engine::Prefs::GetString("local_data_license"), "true");
    EXPECT_FALSE(Shown(canvas().moduleSystemLicenseAgreement));
    EXPECT_TRUE(canvas().panelSelectServer->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("setting_graphic"), 0) << "the default settings";
    EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(FirstStart, DecliningStoresFalseQuitsAndTheNextStartAsksAgain) {
    canvas().SystemLicenceAgreementFalse();
    EXPECT_EQ(engine::Prefs::GetString("local_data_license"), "false");
    EXPECT_TRUE(engine::Application::QuitRequested());

    // Ends one run of the game and begins another. The answer stored by the first must not count
    // as acceptance in the second.
    scene.reset();
    Start();
    EXPECT_TRUE(Shown(canvas().moduleSystemLanguage));
}

TEST_F(FirstStart, TheServerListOpensOverTheSignInPanelAndTheChoiceShowsItsMark) {
    struct Case {
        std::string status;
        // A mark can only be seen to change by being hidden, as both are shown beforehand.
        bool on, off;  // the marks after the choice, both starting shown
    };
    // "online" hides the off mark and "offline" the on mark. "busy" is neither, so both marks stay
    // as they were, which here means shown.
    const Case cases[] = {{"online", true, false}, {"offline", false, true}, {"busy", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Set again on each pass, because the choice before may have hidden one of them.
        canvas().buttonSelectedServerStatusOn->SetActive(true);
        canvas().buttonSelectedServerStatusOff->SetActive(true);
        canvas().ShowPanelSelectServer();
        EXPECT_TRUE(canvas().panelSelectServer->activeSelf());
        EXPECT_FALSE(canvas().panelAuthorization->activeSelf());
        EXPECT_FALSE(canvas().panelGameName->activeSelf());

        data().currentServer->city = "";
        // The status has to be in place before the panel closes, as closing is the step that reads
        // it and updates the marks.
        data().currentServer->status = c.status;
        canvas().ClosePanelSelectServer();
        EXPECT_EQ(canvas().buttonSelectedServerText->text, "");
        EXPECT_EQ(canvas().buttonSelectedServerStatusOn->activeSelf(), c.on);
        EXPECT_EQ(canvas().buttonSelectedServerStatusOff->activeSelf(), c.off);
        EXPECT_FALSE(canvas().panelSelectServer->activeSelf());
        // Closing undoes what opening did: the sign-in panel and the game name, hidden above, come
        // back.
        EXPECT_TRUE(canvas().panelAuthorization->activeSelf());
        EXPECT_TRUE(canvas().panelGameName->activeSelf());
    }
}

TEST_F(FirstStart, TheLanguageTermsAndServerScreensSpeakTheChosenLanguage) {
    const std::string menu = "UI/canvasMenu/";
    const std::string language = menu + "moduleSystemLanguage/";
    const std::string terms = menu + "moduleSystemLicenseAgreement/";
    // Each row holds the path of a label and then its text in Russian, English and Portuguese, in
    // that order.
    ExpectLabels({
        {language + "title", "Выберите язык", "Choose a language", "Escolha o idioma"},
        {language + "buttonContinue/label", "Продолжить", "Continue", "Continuar"},
        // Each language is named in its own words whatever the interface speaks.
        {language + "buttonLanguageRu/label", "Русский", "Русский", "Русский"},
        {language + "buttonLanguageEn/label", "English", "English", "English"},
        {language + "buttonLanguagePt/label", "Português", "Português", "Português"},
        // The settings button over the language screen speaks as the screen does, before any choice too.
        {menu + "buttonSettingsMenu/label", "Настройки", "Settings", "Configurações"},
        {terms + "title", "Условия использования", "Terms of use", "Termos de uso"},
        {terms + "text", "Примите условия использования, чтобы играть.", "Accept the terms of use to play.",
         "Aceite os termos de uso para jogar."},
        {terms + "buttonAccept/label", "Принять", "Accept", "Aceitar"},
        {terms + "buttonRead/label", "Читать", "Read", "Ler"},
        {terms + "buttonDecline/label", "Отклонить", "Decline", "Recusar"},
        {menu + "moduleAuthorization/panelSelectServer/title", "Серверы", "Servers", "Servidores"},
        {menu + "moduleAuthorization/panelSelectServer/buttonBack/label", "Назад", "Back", "Voltar"},
    });
}

TEST_F(FirstStart, TheLanguageButtonsOfTheScreenReTextItAtOnce) {
    const std::string title = "UI/canvasMenu/moduleSystemLanguage/title";
    // Two languages are tapped in turn, so the English title must replace the Portuguese one and
    // cannot be left over from the start.
    Tap("UI/canvasMenu/moduleSystemLanguage/buttonLanguagePt");
    EXPECT_EQ(TextAt(title), "Escolha o idioma");
    Tap("UI/canvasMenu/moduleSystemLanguage/buttonLanguageEn");
    EXPECT_EQ(TextAt(title), "Choose a language");
    EXPECT_EQ(TextAt("UI/canvasMenu/moduleAuthorization/panelAuthorization/buttonSignIn/label"), "Sign in") << "hidden screens too";
    EXPECT_EQ(engine::Prefs::GetString("settings_language"), "en");
}

class TermsPage : public GameSceneTest {
protected:
    // The settings are shared by the whole process, so an address set by a test would otherwise
    // reach the tests after it.
    ~TermsPage() override { FirstStartSettings::Current() = FirstStartSettings(); }
    // Reads the terms as the button does and answers what the web opener was given.
    std::string ReadTheTerms() {
        TempDir bin;
        const std::string out = bin.file("opened.txt");
        WriteOpener(bin.file("xdg-open"), out);
        PathScope path(bin.str());
        canvas().SystemLicenceAgreementRead();
        return ReadWhenWritten(out);
    }
};

TEST_F(TermsPage, TheTermsOpenTheDefaultPageUnlessTheSettingNamesAnother) {
    Start();
    EXPECT_EQ(ReadTheTerms(), "1\nhttps://survival-client.example/terms\ndone\n");

    scene.reset();
    // Changed between the two scenes, so the second one starts with the new address already set.
    // Its query part must reach the opener unaltered.
    FirstStartSettings::Current().licenseAgreementAddress = "https://terms.example/v2?lang=pt";
    Start();
    EXPECT_EQ(ReadTheTerms(), "1\nhttps://terms.example/v2?lang=pt\ndone\n");
    const auto& sent = engine::Analytics::Sent();
    // One event for each reading. The count spans both scenes, since the log is not emptied
    // between them.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "read_license"), 2);
}

// The language in use is the one marked, on the first-start screen and in the settings window alike.
TEST_F(FirstStart, TheChosenLanguageIsMarkedOnTheLanguageButtons) {
    // The two screens mark the choice with different colour pairs, so each is compared with its
    // own.
    const engine::Color chosen{0.18f, 0.45f, 0.75f, 1.0f}, other{0.32f, 0.36f, 0.42f, 1.0f};
    const engine::Color settingsChosen{1.0f, 0.82f, 0.35f, 1.0f}, settingsOther{1.0f, 1.0f, 1.0f, 1.0f};
    auto colour = [](const engine::Ref<engine::GameObject>& screen, const char* name) {
        return screen->transform()->Find(name)->gameObject()->GetComponent<engine::Image>()->color;
    };
    const engine::Ref<engine::GameObject> settingsPanel = ManagerSettings::instance->panelLanguage;
    // The panel is dereferenced for every button below, so the test stops here if the scene has
    // none.
    ASSERT_TRUE(settingsPanel);
    // Opens the settings window on its language page before any language is chosen.
    ManagerSettings::instance->SelectSettingsInMenu();
    ManagerSettings::instance->SelectLanguage();
    struct Case {
        void (ManagerSettings::*choose)();
        const char* firstStart;
        const char* settings;
    };
    const Case cases[] = {{&ManagerSettings::SelectLanguageEN, "buttonLanguageEn", "buttonLanguageEN"},
                          {&ManagerSettings::SelectLanguagePT, "buttonLanguagePt", "buttonLanguagePT"},
                          {&ManagerSettings::SelectLanguageRU, "buttonLanguageRu", "buttonLanguageRU"}};
    // After each choice all three buttons are checked on both screens, so the mark must also leave
    // the language chosen before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstStart);
        (ManagerSettings::instance.get()->*c.choose)();
        Frame();
        for (const Case& each : cases) {
            // Compares addresses, not contents. Both loops must therefore go over the array by
            // reference, as a copy would never match.
            const bool isChosen = &each == &c;
            EXPECT_EQ(colour(canvas().moduleSystemLanguage, each.firstStart), isChosen ? chosen : other) << each.firstStart;
            EXPECT_EQ(colour(settingsPanel, each.settings), isChosen ? settingsChosen : settingsOther) << each.settings;
        }
    }
}
