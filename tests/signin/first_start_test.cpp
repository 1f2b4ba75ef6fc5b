/*
 * Plays through the first start of the game: the language screen, the licence terms, the server
 * list and the choice of language. Each test gets a fresh data directory, so SetUp() starts the
 * scene with no stored answer to the terms. The tests call the canvas and settings methods
 * directly, then check the panels, the stored preferences and the events sent. Shown() also needs
 * active parents, while activeSelf() reads only the panel's own flag.
 */
#include <algorithm>

#include "SignInFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/services/Application.h"
#include "engine/storage/Prefs.h"
#include "ui/AnalyticsEvents.h"

namespace {

// Counts over the log that the fixture's constructor clears, so the number covers the current test
// alone.
long LicenseShows() {
    const auto& sent = AnalyticsEvents::Sent();
    return std::count(sent.begin(), sent.end(), "show_license");
}

}  // namespace

class FirstStart : public SignInTest {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FirstStart, TheLanguageScreenOpensUntilTheTermsAreAccepted) {
    EXPECT_TRUE(Shown(canvas().moduleSystemLanguage));
    EXPECT_FALSE(Shown(canvas().panelAuthorization));
    EXPECT_FALSE(Shown(canvas().panelGameName));
}

TEST_F(FirstStart, EveryOpeningOfTheTermsSendsShowLicenseAndClosingOpensTheServerList) {
    canvas().ShowSystemLicenseAgreement();
    EXPECT_TRUE(Shown(canvas().moduleSystemLicenseAgreement));
    EXPECT_FALSE(Shown(canvas().panelAuthorization));
    // The same call toggles the terms: the first opens them, this one closes them and the third
    // opens them again, so three calls send two events.
    canvas().ShowSystemLicenseAgreement();
    EXPECT_FALSE(Shown(canvas().moduleSystemLicenseAgreement));
    EXPECT_TRUE(canvas().panelSelectServer->activeSelf());
    canvas().ShowSystemLicenseAgreement();
    EXPECT_EQ(LicenseShows(), 2);
}

TEST_F(FirstStart, AcceptingStoresTrueOpensTheServerListAndAppliesTheLowSettings) {
    // Stored first so that the 0 read below has to come from accepting, not from a key that was
    // never set.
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

    // Acts as a restart: the old scene goes before the new one is built, while the preferences
    // stay open on the same directory, so the second start finds the stored refusal.
    scene.reset();
    Start();
    EXPECT_TRUE(Shown(canvas().moduleSystemLanguage));
}

TEST_F(FirstStart, TheServerListOpensOverTheSignInPanelAndTheChoiceShowsItsMark) {
    struct Case {
        std::string status;
        bool on, off;  // the marks after the choice, both starting shown
    };
    // Online hides the off mark and offline hides the on mark; busy touches neither, so both stay
    // as the loop set them.
    const Case cases[] = {{"online", true, false}, {"offline", false, true}, {"busy", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        // Both marks are shown again in each round, or one hidden by the previous case would still
        // be hidden.
        canvas().buttonSelectedServerStatusOn->SetActive(true);
        canvas().buttonSelectedServerStatusOff->SetActive(true);
        canvas().ShowPanelSelectServer();
        EXPECT_TRUE(canvas().panelSelectServer->activeSelf());
        EXPECT_FALSE(canvas().panelAuthorization->activeSelf());
        EXPECT_FALSE(canvas().panelGameName->activeSelf());

        data().currentServer->city = "";
        data().currentServer->status = c.status;
        canvas().ClosePanelSelectServer();
        EXPECT_EQ(canvas().buttonSelectedServerText->text, "");
        EXPECT_EQ(canvas().buttonSelectedServerStatusOn->activeSelf(), c.on);
        EXPECT_EQ(canvas().buttonSelectedServerStatusOff->activeSelf(), c.off);
        EXPECT_FALSE(canvas().panelSelectServer->activeSelf());
        EXPECT_TRUE(canvas().panelAuthorization->activeSelf());
        EXPECT_TRUE(canvas().panelGameName->activeSelf());
    }
}

// The language in use is the one marked, on the first-start screen and in the settings window alike.
TEST_F(FirstStart, TheChosenLanguageIsMarkedOnTheLanguageButtons) {
    const engine::Color chosen{0.18f, 0.45f, 0.75f, 1.0f}, other{0.32f, 0.36f, 0.42f, 1.0f};
    const engine::Color settingsChosen{1.0f, 0.82f, 0.35f, 1.0f}, settingsOther{1.0f, 1.0f, 1.0f, 1.0f};
    // The result of Find is used at once, so the names in the cases must match the objects under
    // each screen.
    auto colour = [](const engine::Ref<engine::GameObject>& screen, const char* name) {
        return screen->transform()->Find(name)->gameObject()->GetComponent<engine::Image>()->color;
    };
    const engine::Ref<engine::GameObject> settingsPanel = ManagerSettings::instance->panelLanguage;
    ASSERT_TRUE(settingsPanel);
    ManagerSettings::instance->SelectSettingsInMenu();
    ManagerSettings::instance->SelectLanguage();
    struct Case {
        void (ManagerSettings::*choose)();
        const char* firstStart;
        const char* settings;
    };
    // The two screens spell their button names differently, En against EN, hence two names for
    // each language.
    const Case cases[] = {{&ManagerSettings::SelectLanguageEN, "buttonLanguageEn", "buttonLanguageEN"},
                          {&ManagerSettings::SelectLanguagePT, "buttonLanguagePt", "buttonLanguagePT"},
                          {&ManagerSettings::SelectLanguageRU, "buttonLanguageRu", "buttonLanguageRU"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstStart);
        (ManagerSettings::instance.get()->*c.choose)();
        Frame();
        for (const Case& each : cases) {
            // Comparing addresses works because both loops take references into the same array; a
            // copy in either loop would never match.
            const bool isChosen = &each == &c;
            EXPECT_EQ(colour(canvas().moduleSystemLanguage, each.firstStart), isChosen ? chosen : other) << each.firstStart;
            EXPECT_EQ(colour(settingsPanel, each.settings), isChosen ? settingsChosen : settingsOther) << each.settings;
        }
    }
}
