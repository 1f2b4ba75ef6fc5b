/*
 * Checks that the interface texts follow the chosen language, both when it changes and when a text
 * is registered later. Each registered entry ties a widget to its Russian, English and Portuguese
 * wording. A Select method on the settings sets the language and re-texts the widgets, while
 * assigning the language field alone changes nothing until ChangeLanguage is called, a text is
 * registered or the scene starts. The tests use that difference to try languages that have no
 * wording.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "engine/storage/Prefs.h"

namespace {

class LocalizationTest : public ShellTest {
protected:
    void SetUp() override {
        // The frame after the build lets the components start, which puts the first texts in
        // place.
        Build();
        Frame();
    }
    // Every registered text shows its column of `language`.
    void ExpectAll(Language language) {
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(texts().ObjectsLocalization.empty());
        for (const Localization& entry : texts().ObjectsLocalization) {
            ASSERT_TRUE(entry.ObjFromSwitchText);
            // Whatever is neither Russian nor English is compared with the Portuguese column, so
            // pass only languages that have a column, or the one expected to remain on show.
            const std::string& want = language == Language::ru ? entry.RU : language == Language::en ? entry.EN : entry.PT;
            EXPECT_EQ(entry.ObjFromSwitchText->text, want) << entry.ObjFromSwitchText->gameObject()->name;
        }
    }
};

}  // namespace

TEST_F(LocalizationTest, EachLanguageButtonReTextsEveryRegisteredText) {
    // Each choice differs from the one before it, so a call that did nothing would leave the wrong
    // texts on show.
    const std::vector<std::pair<void (ManagerSettings::*)(), Language>> choices = {
        {&ManagerSettings::SelectLanguageEN, Language::en},
        {&ManagerSettings::SelectLanguagePT, Language::pt},
        {&ManagerSettings::SelectLanguageRU, Language::ru},
        {&ManagerSettings::SelectLanguagePT, Language::pt},
        {&ManagerSettings::SelectLanguageEN, Language::en},
    };
    for (const auto& [select, language] : choices) {
        SCOPED_TRACE(static_cast<int>(language));
        (settings().*select)();
        ExpectAll(language);
    }
}

TEST_F(LocalizationTest, TheTranslationsDifferSoASwitchShows) {
    int differing = 0;
    for (const Localization& entry : texts().ObjectsLocalization) {
        EXPECT_FALSE(entry.RU.empty());
        EXPECT_FALSE(entry.EN.empty());
        EXPECT_FALSE(entry.PT.empty());
        // Some texts, such as a plain number, read the same in all languages, so only one
        // difference in the whole list is asked for.
        if (entry.RU != entry.EN) ++differing;
    }
    EXPECT_GT(differing, 0);
}

TEST_F(LocalizationTest, ALanguageWithoutAColumnKeepsWhatWasShownLast) {
    settings().SelectLanguagePT();
    for (Language other : {Language::fr, Language::cn, Language::es, Language::de}) {
        // The field is set directly and applied by hand, since the Select methods used here cover
        // only the three languages with a column.
        settings().language = other;
        texts().ChangeLanguage();
        ExpectAll(Language::pt);
    }
}

TEST_F(LocalizationTest, AGoneWidgetIsSkippedAndTheRestSwitch) {
    Localization& first = texts().ObjectsLocalization.front();
    engine::Destroy(first.ObjFromSwitchText->gameObject());
    Frame();
    ASSERT_FALSE(first.ObjFromSwitchText);
    // Adding an entry can invalidate the reference named first, so it is not used from here on.
    texts().ObjectsLocalization.push_back({});  // an entry never given a widget
    settings().SelectLanguageEN();
    // Every other entry still has its widget, and each switched.
    for (size_t i = 1; i + 1 < texts().ObjectsLocalization.size(); ++i) {
        // The loop bounds leave out index 0, whose widget was destroyed, and the last entry, which
        // never had one.
        const Localization& entry = texts().ObjectsLocalization[i];
        ASSERT_TRUE(entry.ObjFromSwitchText) << i;
        EXPECT_EQ(entry.ObjFromSwitchText->text, entry.EN);
    }
    EXPECT_FALSE(texts().ObjectsLocalization.back().ObjFromSwitchText);
}

TEST_F(ShellTest, TheTextsTakeTheLanguageHeldAtStart) {
    Build();
    // Set between the build and the first frame, so the start itself must pick it up. That is why
    // this test uses the base fixture, whose set-up runs no frame.
    settings().language = Language::en;
    Frame();
    for (const Localization& entry : texts().ObjectsLocalization) EXPECT_EQ(entry.ObjFromSwitchText->text, entry.EN);
    EXPECT_FALSE(engine::Prefs::HasKey("settings_language"));  // applying is not choosing
}

TEST_F(LocalizationTest, TheSettingsWindowSpeaksTheChosenLanguage) {
    struct Case {
        std::string path;  // under moduleSettings
        std::string ru, en, pt;
    };
    // Rows with the same word in all three columns check that a switch leaves such a text as it
    // is.
    const Case cases[] = {
        {"title", "Настройки", "Settings", "Configurações"},
        {"tabSettings/label", "Настройки", "Settings", "Configurações"},
        {"tabLanguage/label", "Язык", "Language", "Idioma"},
        {"buttonProfile/label", "Профиль", "Profile", "Perfil"},
        {"tabFAQ/label", "Вопросы", "FAQ", "Perguntas"},
        {"panelSettings/rowGraphic/title", "Графика", "Graphics", "Gráficos"},
        {"panelSettings/rowGraphic/buttonGraphicLow/label", "Низкая", "Low", "Baixa"},
        {"panelSettings/rowProps/buttonPropsMany/label", "Много", "Many", "Muitos"},
        {"panelSettings/rowSound/title", "Звук", "Sound", "Som"},
        {"panelSettings/rowSound/buttonSoundOff/label", "Выкл", "Off", "Desligado"},
        {"panelSettings/rowFPS/buttonFPS144/label", "144", "144", "144"},
        {"panelLanguage/buttonLanguagePT/label", "Português", "Português", "Português"},
    };
    // Pairs a choice with the column it should show. The null first step makes no choice and
    // checks that the window starts in Russian.
    const std::vector<std::pair<void (ManagerSettings::*)(), std::string Case::*>> steps = {
        {nullptr, &Case::ru},
        {&ManagerSettings::SelectLanguageEN, &Case::en},
        {&ManagerSettings::SelectLanguagePT, &Case::pt},
        {&ManagerSettings::SelectLanguageRU, &Case::ru},
    };
    engine::GameObject* window = Named("moduleSettings");
    ASSERT_NE(window, nullptr);
    for (const auto& [select, column] : steps) {
        if (select) (settings().*select)();
        for (const Case& c : cases) {
            const engine::Transform* found = window->transform()->Find(c.path);
            ASSERT_NE(found, nullptr) << c.path;
            const auto* text = found->gameObject()->GetComponent<engine::Text>();
            ASSERT_NE(text, nullptr) << c.path;
            EXPECT_EQ(text->text, c.*column) << c.path;
        }
    }
}

TEST_F(LocalizationTest, ARegisteredTextShowsTheLanguageHeldWhenItIsRegistered) {
    engine::GameObject* holder = scene->CreateObject("late");
    auto* russian = holder->AddComponent<engine::Text>();
    texts().Register(russian, {"Да", "Yes", "Sim"});
    // Registering sets the text at once, with no frame or language change needed.
    EXPECT_EQ(russian->text, "Да");
    settings().SelectLanguagePT();
    auto* portuguese = scene->CreateObject("later")->AddComponent<engine::Text>();
    texts().Register(portuguese, {"Да", "Yes", "Sim"});
    EXPECT_EQ(portuguese->text, "Sim");
    // Nothing is re-texted by this assignment. The next registration finds no French column and
    // falls back to Russian, whereas texts already on show keep their last wording.
    settings().language = Language::fr;
    auto* french = scene->CreateObject("latest")->AddComponent<engine::Text>();
    texts().Register(french, {"Да", "Yes", "Sim"});
    EXPECT_EQ(french->text, "Да") << "a language without a column starts the text in Russian";
    // Widgets registered after the build take part in later switches like the others.
    settings().SelectLanguageEN();
    EXPECT_EQ(russian->text, "Yes");
    EXPECT_EQ(portuguese->text, "Yes");
    EXPECT_EQ(french->text, "Yes");
}
