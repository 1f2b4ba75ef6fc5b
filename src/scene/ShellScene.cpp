/*
 * Builds the parts of the scene that serve both menu and game: the sound channels, several
 * managers, the sun, the settings window with the buttons that open it, and the diagnostics.
 * BuildLocalization has to run first, because BuildShell needs its result to register the
 * translated labels. The UI goes through one Builder, which places each element as a share of its
 * parent and remembers its size for the children. Buttons act on the settings manager through
 * handles, so their listeners outlive the builder. The manager's colours and sprites are set
 * before the window is built, since the language buttons copy a sprite from it.
 */
#include "scene/ShellScene.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/DevStats.h"
#include "shell/GameSettings.h"
#include "shell/GlobalUpdate.h"
#include "shell/LocalizationData.h"
#include "shell/ManagerEducation.h"
#include "shell/ManagerNotification.h"
#include "shell/ManagerRules.h"
#include "shell/ManagerSettings.h"
#include "shell/ManagerSound.h"
#include "shell/ShellTexts.h"
#include "shell/SoundChannel.h"
#include "shell/SoundClips.h"
#include "state/AssetLookup.h"
#include "state/ItemData.h"
#include "ui/ChosenLook.h"
#include "ui/ManagerCanvas.h"
#include "world/environment/Sun.h"

namespace {

using L = SettingsLabels;
using F = ShellFixedTexts;

// Layout in the 1280 x 720 reference screen.
constexpr engine::Vector2 kReferenceScreen{1280.0f, 720.0f};
constexpr engine::Vector2 kWindowSize{960.0f, 600.0f};
constexpr float kRowHeight = 64.0f;
constexpr engine::Vector2 kButtonSize{150.0f, 52.0f};
constexpr engine::Vector2 kTabSize{140.0f, 48.0f};

// This colour and the next go both to the settings manager and to the language buttons' look, so a
// choice is marked the same way in each panel.
constexpr engine::Color kPressedColor{1.0f, 0.82f, 0.35f, 1.0f};
constexpr engine::Color kUnpressedColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr std::string_view kPressedSprite = "button_pressed";
constexpr std::string_view kUnpressedSprite = "button_unpressed";
constexpr std::string_view kSunName = "Sun";
constexpr engine::Color kSunColor{1.0f, 0.96f, 0.88f, 1.0f};
constexpr engine::Color kMoonColor{0.55f, 0.65f, 1.0f, 1.0f};

// Creates UI objects and keeps their reference sizes. A whole tree has to go through the same
// builder: a parent it did not make counts as the full 1280 x 720 screen, which is right for a
// canvas but would misplace the children of a smaller element. The scene and the localization are
// only referenced and must outlive it.
class Builder {
public:
    Builder(engine::Scene& scene, LocalizationData& texts) : scene_(scene), texts_(texts) {}

    // A UI element centred `at` away from its parent's centre, `size` big, in reference pixels. It is
    // anchored as a share of its parent, so the layout scales with the screen and stays on it.
    engine::GameObject* Element(engine::GameObject* parent, std::string_view name, engine::Vector2 at,
                                engine::Vector2 size, bool shown = true) {
        engine::GameObject* object = scene_.CreateObject(std::string(name), parent->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        const auto known = sizes_.find(parent);
        const engine::Vector2 outer = known != sizes_.end() ? known->second : kReferenceScreen;
        // The edges are turned into fractions of the parent, with 0.5 as its centre. The 960 x 600
        // window in the middle of the 1280 x 720 screen gets 0.5 - 480 / 1280 = 0.125 to 0.875
        // across, and about 0.083 to 0.917 up.
        rect->anchorMin = {0.5f + (at.x - size.x * 0.5f) / outer.x, 0.5f + (at.y - size.y * 0.5f) / outer.y};
        rect->anchorMax = {0.5f + (at.x + size.x * 0.5f) / outer.x, 0.5f + (at.y + size.y * 0.5f) / outer.y};
        // With no extra size the rectangle is exactly the area between its anchors; any other
        // value would add fixed pixels that do not scale.
        rect->sizeDelta = engine::Vector2::zero();
        // Must be recorded before children are added, as their anchors are divided by this size.
        sizes_[object] = size;
        if (!shown) object->SetActive(false);
        return object;
    }

    engine::Text* Text(engine::GameObject* parent, std::string_view name, engine::Vector2 at, engine::Vector2 size,
                       std::string_view text) {
        auto* label = Element(parent, name, at, size)->AddComponent<engine::Text>();
        label->text = std::string(text);
        return label;
    }

    // A text registered with the localization in its three languages.
    engine::Text* Registered(engine::GameObject* parent, std::string_view name, engine::Vector2 at,
                             engine::Vector2 size, const ShellLabel& label) {
        // The text is created empty, because its wording comes from the label handed to the
        // localization with it.
        return texts_.Register(Text(parent, name, at, size, ""), label);
    }

    // A button with an image and its label as the first child.
    engine::Button* Button(engine::GameObject* parent, std::string_view name, engine::Vector2 at, engine::Vector2 size,
                           const ShellLabel& label) {
        engine::GameObject* object = Element(parent, name, at, size);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The label sits at the button's centre and has its full size, so the caption has the
        // whole face of the button to itself.
        Registered(object, "label", {}, size, label);
        return button;
    }
    // For captions that read the same in every language, such as a frame rate or a language's own
    // name. The text is set once and never registered with the localization.
    engine::Button* Button(engine::GameObject* parent, std::string_view name, engine::Vector2 at, engine::Vector2 size,
                           std::string_view fixed) {
        engine::GameObject* object = Element(parent, name, at, size);
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        Text(object, "label", {}, size, fixed);
        return button;
    }

private:
    engine::Scene& scene_;
    LocalizationData& texts_;
    // The reference size of every element built here; anything else (a canvas) is the whole screen.
    std::unordered_map<const engine::GameObject*, engine::Vector2> sizes_;
};

// Binds a button to an operation of the settings, kept by handle so a torn-down manager is skipped.
void Bind(engine::Button* button, ManagerSettings& settings, void (ManagerSettings::*operation)()) {
    engine::Ref<ManagerSettings> target(&settings);
    button->onClick.AddListener([target, operation] {
        if (ManagerSettings* s = target.get()) (s->*operation)();
    });
}

// Rows are 80 apart, 64 of height and 16 of gap: row 0 is centred at 170 and row 4 at -150, where
// it ends at -182, inside the panel's lower edge at -240.
float RowY(int row) { return 170.0f - row * (kRowHeight + 16.0f); }
// Columns are 162 apart, from -130 for the first to 356 for the fourth. That one ends at 431,
// within the line's half width of 450, so a fifth would not fit. The first starts at -205, clear
// of the title, which ends at -240.
float ColumnX(int column) { return -130.0f + column * (kButtonSize.x + 12.0f); }

void BuildSettingsPanel(Builder& b, engine::GameObject* panel, ManagerSettings& s) {
    // One button of a row: where its handle is stored in the manager and what a click calls.
    // Either `label` is set and the caption is translated, or it is null and `fixed` is used as it
    // stands.
    struct Choice {
        std::string_view name;
        engine::Ref<engine::Button> ManagerSettings::*field;
        void (ManagerSettings::*operation)();
        const ShellLabel* label;
        std::string_view fixed;
    };
    struct Row {
        std::string_view name;
        const ShellLabel* title;
        std::vector<Choice> choices;
    };
    // Position follows from the order alone: the index of a row gives its height, the index of a
    // choice its column. A new option needs a line here plus a field and an operation in
    // ManagerSettings.
    const std::vector<Row> rows = {
        {"rowGraphic", &L::kGraphics,
         {{"buttonGraphicLow", &ManagerSettings::buttonGraphicLow, &ManagerSettings::ChangeGraphicLow, &L::kLow, {}},
          {"buttonGraphicMedium", &ManagerSettings::buttonGraphicMedium, &ManagerSettings::ChangeGraphicMedium,
           &L::kMedium, {}},
          {"buttonGraphicHigh", &ManagerSettings::buttonGraphicHigh, &ManagerSettings::ChangeGraphicHigh, &L::kHigh, {}},
          {"buttonGraphicUltra", &ManagerSettings::buttonGraphicUltra, &ManagerSettings::ChangeGraphicUltra, &L::kUltra,
           {}}}},
        {"rowShadow", &L::kShadows,
         {{"buttonShadowOn", &ManagerSettings::buttonShadowOn, &ManagerSettings::ChangeShadowOn, &L::kOn, {}},
          {"buttonShadowOff", &ManagerSettings::buttonShadowOff, &ManagerSettings::ChangeShadowOff, &L::kOff, {}}}},
        {"rowFPS", &L::kFrameRate,
         {{"buttonFPS30", &ManagerSettings::buttonFPS30, &ManagerSettings::ChangeFPS30, nullptr, F::kFps30},
          {"buttonFPS60", &ManagerSettings::buttonFPS60, &ManagerSettings::ChangeFPS60, nullptr, F::kFps60},
          {"buttonFPS144", &ManagerSettings::buttonFPS144, &ManagerSettings::ChangeFPS144, nullptr, F::kFps144}}},
        {"rowProps", &L::kProps,
         {{"buttonPropsFew", &ManagerSettings::buttonPropsFew, &ManagerSettings::ChangePropsLow, &L::kFew, {}},
          {"buttonPropsNormal", &ManagerSettings::buttonPropsNormal, &ManagerSettings::ChangePropsNormal, &L::kNormal,
           {}},
          {"buttonPropsMany", &ManagerSettings::buttonPropsMany, &ManagerSettings::ChangePropsHigh, &L::kMany, {}}}},
        {"rowSound", &L::kSound,
         {{"buttonSoundOn", &ManagerSettings::buttonSoundOn, &ManagerSettings::ChangeSoundOn, &L::kOn, {}},
          {"buttonSoundOff", &ManagerSettings::buttonSoundOff, &ManagerSettings::ChangeSoundOff, &L::kOff, {}}}},
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        engine::GameObject* line = b.Element(panel, row.name, {0.0f, RowY(static_cast<int>(r))}, {900.0f, kRowHeight});
        b.Registered(line, "title", {-340.0f, 0.0f}, {200.0f, kRowHeight}, *row.title);
        for (size_t c = 0; c < row.choices.size(); ++c) {
            const Choice& choice = row.choices[c];
            const engine::Vector2 at{ColumnX(static_cast<int>(c)), 0.0f};
            // The frame rate buttons have no label and take the fixed overload; the others have
            // one and are registered for translation.
            engine::Button* button = choice.label ? b.Button(line, choice.name, at, kButtonSize, *choice.label)
                                                  : b.Button(line, choice.name, at, kButtonSize, choice.fixed);
            // Reads as `s.*(choice.field)`: the button goes into the manager's field that the
            // table names.
            s.*choice.field = button;
            Bind(button, s, choice.operation);
        }
    }
}

void BuildLanguagePanel(Builder& b, engine::GameObject* panel, ManagerSettings& s) {
    struct Choice {
        std::string_view name;
        float x;
        std::string_view label;
        void (ManagerSettings::*operation)();
        Language language;
    };
    // The centres are 200 apart and the buttons 150 wide, which leaves gaps of 50.
    const Choice choices[] = {
        {"buttonLanguageRU", -200.0f, F::kRussian, &ManagerSettings::SelectLanguageRU, Language::ru},
        {"buttonLanguageEN", 0.0f, F::kEnglish, &ManagerSettings::SelectLanguageEN, Language::en},
        {"buttonLanguagePT", 200.0f, F::kPortuguese, &ManagerSettings::SelectLanguagePT, Language::pt},
    };
    const engine::Ref<ManagerSettings> settings(&s);
    for (const Choice& choice : choices) {
        engine::Button* button = b.Button(panel, choice.name, {choice.x, 0.0f}, kButtonSize, choice.label);
        Bind(button, s, choice.operation);
        // The language in use looks as the chosen buttons of the settings do.
        if (auto* image = button->GetComponent<engine::Image>()) image->sprite = s.unpressedSprite;
        auto* look = button->gameObject()->AddComponent<ChosenLook>();
        look->chosenColor = kPressedColor;
        look->otherColor = kUnpressedColor;
        // The look gets a test instead of a stored state, so it follows the language whenever it
        // asks. The choice's language is copied because the table is gone once this function
        // returns, and a destroyed manager simply yields false.
        look->chosen = [settings, language = choice.language] { return settings && settings->language == language; };
    }
}

void BuildSettingsWindow(engine::Scene& scene, Builder& b, engine::GameObject& ui, ManagerSettings& s) {
    engine::GameObject* layer = scene.CreateObject("canvasSettings", ui.transform());
    layer->AddComponent<engine::Canvas>()->sortingOrder = 10;

    // The layer is a bare canvas unknown to the builder, so the window is measured against the
    // full reference screen. It starts hidden, and its contents are built into it all the same.
    engine::GameObject* window = b.Element(layer, "moduleSettings", {}, kWindowSize, false);
    window->AddComponent<engine::Image>();
    s.moduleSettings = window;
    b.Registered(window, "title", {0.0f, 270.0f}, {400.0f, 40.0f}, L::kTitle);
    engine::GameObject* close = b.Button(window, "buttonCloseSettings", {440.0f, 270.0f}, {48.0f, 48.0f}, F::kClose)
                                    ->gameObject();
    // Closing only hides the window, so its panels and bindings are still there when it is opened
    // again. The handle makes a late click harmless if the window has been destroyed.
    engine::Ref<engine::GameObject> closed(window);
    close->GetComponent<engine::Button>()->onClick.AddListener([closed] {
        if (engine::GameObject* w = closed.get()) w->SetActive(false);
    });

    // The six panels share this place and size, so only one may be shown at a time; the settings
    // panel is the one that starts visible.
    const engine::Vector2 panelAt{0.0f, -40.0f}, panelSize{940.0f, 480.0f};
    s.panelSettings = b.Element(window, "panelSettings", panelAt, panelSize);
    s.panelLanguage = b.Element(window, "panelLanguage", panelAt, panelSize, false);
    s.panelProfile = b.Element(window, "panelProfile", panelAt, panelSize, false);
    s.panelUtility = b.Element(window, "panelUtility", panelAt, panelSize, false);
    s.panelNews = b.Element(window, "panelNews", panelAt, panelSize, false);
    s.panelFAQ = b.Element(window, "panelFAQ", panelAt, panelSize, false);

    struct Tab {
        std::string_view name;
        const ShellLabel* label;
        void (ManagerSettings::*operation)();
    };
    const Tab tabs[] = {
        {"tabSettings", &L::kTabSettings, &ManagerSettings::SelectSettings},
        {"tabLanguage", &L::kTabLanguage, &ManagerSettings::SelectLanguage},
        {"buttonProfile", &L::kTabProfile, &ManagerSettings::SelectProfile},
        {"buttonAssistant", &L::kTabAssistant, &ManagerSettings::SelectUtility},
        {"tabNews", &L::kTabNews, &ManagerSettings::SelectNews},
        {"tabFAQ", &L::kTabFAQ, &ManagerSettings::SelectFAQ},
    };
    // Tabs are 150 apart and 140 wide: the first is centred at -375, the sixth at 375, which keeps
    // the row symmetrical and within the window's half width of 480.
    for (size_t i = 0; i < std::size(tabs); ++i) {
        engine::Button* tab =
            b.Button(window, tabs[i].name, {-375.0f + static_cast<float>(i) * 150.0f, 215.0f}, kTabSize, *tabs[i].label);
        Bind(tab, s, tabs[i].operation);
        // The manager keeps handles to these two tabs only. The comparison is by text, so a name
        // changed in the table has to be changed here as well, or the field stays empty.
        if (tabs[i].name == "buttonProfile") s.buttonProfile = tab->gameObject();
        if (tabs[i].name == "buttonAssistant") s.buttonAssistant = tab->gameObject();
    }

    // Both panels are read back from the manager, so they must have been created and stored above.
    BuildSettingsPanel(b, s.panelSettings.get(), s);
    BuildLanguagePanel(b, s.panelLanguage.get(), s);
}

// The settings buttons of the menu and of the game screen, top right.
void BuildOpenButtons(Builder& b, ManagerCanvas* canvas, ManagerSettings& s) {
    // Without a canvas manager there is nothing to attach to. Each of the two screens is then
    // checked by itself, so one button can exist without the other.
    if (!canvas) return;
    // Measured against the full screen, since neither canvas was made by this builder: the right
    // edge is at 630 of 640 and the top at 334 of 360.
    const engine::Vector2 at{560.0f, 310.0f}, size{140.0f, 48.0f};
    if (engine::GameObject* menu = canvas->canvasMenu.get())
        Bind(b.Button(menu, "buttonSettingsMenu", at, size, L::kOpenSettings), s, &ManagerSettings::SelectSettingsInMenu);
    if (engine::GameObject* game = canvas->canvasGame.get())
        Bind(b.Button(game, "buttonSettingsGame", at, size, L::kOpenSettings), s, &ManagerSettings::SelectSettingsInGame);
}

// The manager gets one looping source for the theme and `SoundChannel::kCount` further sources for
// everything else, each on a child object of its own. The number in a channel's name is its index
// in `channels`. Empty entries among the pack's items are passed over when their sounds are
// registered.
void BuildSound(engine::Scene& scene, engine::GameObject& managers, const ContentPack& content) {
    engine::GameObject* object = scene.CreateObject("ManagerSound", managers.transform());
    auto* sound = object->AddComponent<ManagerSound>();
    engine::GameObject* main = scene.CreateObject("mainChannel", object->transform());
    auto* theme = main->AddComponent<engine::AudioSource>();
    theme->loop = true;
    sound->mainChannel.source = theme;
    for (int i = 0; i < SoundChannel::kCount; ++i) {
        engine::GameObject* channel = scene.CreateObject("channel" + std::to_string(i), object->transform());
        AudioChannel entry;
        entry.source = channel->AddComponent<engine::AudioSource>();
        sound->channels.push_back(entry);
    }
    AssignSoundClips(*sound);
    // The items' own take sounds, so that pick-ups find them by name.
    for (const ItemDataRef& item : content.items)
        if (item) RegisterNamedClip(item->takeSound);
}

void BuildSun(engine::Scene& scene, ManagerSettings& s) {
    engine::GameObject* sun = scene.CreateObject(std::string(kSunName));
    sun->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    auto* light = sun->AddComponent<engine::Light>();
    // The same light is handed to three owners: the settings manager, GameSettings and the day
    // cycle below. A change made through one is seen by the others.
    s.sun = light;
    sun->AddComponent<GameSettings>()->Sun = light;

    // The day and night: the morning sun climbing from full light, a day of about twenty minutes
    // at 60 frames a second.
    auto* cycle = sun->AddComponent<Sun>();
    cycle->sun = light;
    cycle->sunColor = kSunColor;
    cycle->moonColor = kMoonColor;
    // The light starts in the cycle's own sun colour, so it has the right tint even before the
    // cycle first runs.
    light->color = kSunColor;
    cycle->maxSunIntensivity = 1.2f;
    cycle->maxMoonIntensivity = 0.35f;
    cycle->speedX = 0.002f;
}

// The diagnostics sit in the top-left corner, above the account screen's slots and left of the
// titles, where no menu screen has a control; the frame counts and the device facts side by side,
// read from the left so that a long line loses its end, not its beginning.
void BuildDiagnostics(engine::Scene& scene, Builder& b, engine::GameObject& ui) {
    engine::GameObject* layer = scene.CreateObject("canvasDiagnostics", ui.transform());
    // Above the menus and the HUD, beneath the settings window, the message box and the waiting screen.
    layer->AddComponent<engine::Canvas>()->sortingOrder = 5;
    // Spans -632 to -142 across and 276 to 356 up, which leaves 8 pixels to the left edge of the
    // reference screen and 4 to the top.
    engine::GameObject* overlay = b.Element(layer, "DevStats", {-387.0f, 316.0f}, {490.0f, 80.0f});
    auto* stats = overlay->AddComponent<DevStats>();
    // The two texts fill the overlay from edge to edge: this one runs from -245 to -135, the next
    // from -127 to 245, with 8 pixels between them.
    stats->txtFPS = b.Text(overlay, "txtFPS", {-190.0f, 0.0f}, {110.0f, 80.0f}, "");
    stats->txtSceneLoad = b.Text(overlay, "txtSceneLoad", {59.0f, 0.0f}, {372.0f, 80.0f}, "");
    for (engine::Text* text : {stats->txtFPS.get(), stats->txtSceneLoad.get()}) {
        text->fontSize = 10;
        // This canvas lies above the menus, so a text that took clicks would block whatever is
        // beneath it.
        text->raycastTarget = false;
        text->color = engine::Color::white();
        text->alignment = engine::TextAlignment::Left;
    }
}

}  // namespace

// The component belongs to the new scene object; the reference is valid only as long as that
// object lives.
LocalizationData& BuildLocalization(engine::Scene& scene, engine::GameObject& managers) {
    return *scene.CreateObject("LocalizationData", managers.transform())->AddComponent<LocalizationData>();
}

void BuildShell(engine::Scene& scene, engine::GameObject& managers, engine::GameObject& ui, ManagerSettings& settings,
                LocalizationData& texts, ManagerCanvas* canvas, const ContentPack& content) {
    BuildSound(scene, managers, content);
    scene.CreateObject("ManagerNotification", managers.transform())->AddComponent<ManagerNotification>();
    scene.CreateObject("ManagerEducation", managers.transform())->AddComponent<ManagerEducation>();
    scene.CreateObject("ManagerRules", managers.transform())->AddComponent<ManagerRules>();
    scene.CreateObject("GlobalUpdate", managers.transform())->AddComponent<GlobalUpdate>();

    // These four values have to be set before BuildSettingsWindow, which copies the unpressed
    // sprite onto the language buttons as it makes them.
    settings.pressedColor = kPressedColor;
    settings.unpressedColor = kUnpressedColor;
    settings.pressedSprite = SpriteNamed(std::string(kPressedSprite));
    settings.unpressedSprite = SpriteNamed(std::string(kUnpressedSprite));
    BuildSun(scene, settings);

    // Shared by the three calls below and gone when this function returns. The listeners hold
    // handles to the manager or the window, not to the builder.
    Builder b(scene, texts);
    BuildSettingsWindow(scene, b, ui, settings);
    BuildOpenButtons(b, canvas, settings);
    BuildDiagnostics(scene, b, ui);
}
