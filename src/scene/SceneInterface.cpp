#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/SceneParts.h"
#include "scene/SceneTexts.h"
#include "state/ManagerData.h"
#include "ui/ManagerCanvas.h"
#include "ui/QuestInfo.h"
#include "ui/UiTexts.h"
#include "world/appearance/DemoCharacter.h"
#include "world/appearance/FleshDrop.h"

namespace {

// A UI element under `parent`, shown or hidden.
engine::GameObject* Element(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                            bool shown = true) {
    engine::GameObject* object = scene.CreateObject(std::string(name), parent->transform());
    object->AddComponent<engine::RectTransform>();
    if (!shown) object->SetActive(false);
    return object;
}

engine::Text* Label(engine::Scene& scene, engine::GameObject* parent, std::string_view name, std::string_view text) {
    engine::GameObject* object = Element(scene, parent, name);
    auto* label = object->AddComponent<engine::Text>();
    label->text = std::string(text);
    return label;
}

// A button whose first child is its label.
engine::Button* ButtonWithLabel(engine::Scene& scene, engine::GameObject* parent, std::string_view name,
                                std::string_view text) {
    engine::GameObject* object = Element(scene, parent, name);
    object->AddComponent<engine::Image>();
    auto* button = object->AddComponent<engine::Button>();
    Label(scene, object, SceneTexts::kSlotLabel, text);
    return button;
}

void BuildMenu(engine::Scene& scene, engine::GameObject* menu, ManagerCanvas& canvas, ManagerData& data) {
    canvas.panelGameName = Element(scene, menu, "panelGameName");
    canvas.panelAuthorization = Element(scene, menu, "panelAuthorization");
    canvas.moduleAuthorization = Element(scene, menu, "moduleAuthorization");
    canvas.panelSelectServer = Element(scene, menu, "panelSelectServer", false);
    canvas.moduleSystemLanguage = Element(scene, menu, "moduleSystemLanguage", false);
    canvas.moduleSystemLicenseAgreement = Element(scene, menu, "moduleSystemLicenseAgreement", false);

    engine::GameObject* account = Element(scene, menu, "moduleMenuAccount", false);
    canvas.moduleMenuAccount = account;
    engine::GameObject* select = Element(scene, account, "panelSelectCharacter");
    canvas.panelSelectCharacter = select;
    for (int i = 0; i < SceneTexts::kCharacterSlots; ++i)
        canvas.menuCharacterButtons.emplace_back(
            ButtonWithLabel(scene, select, "slot" + std::to_string(i), SceneTexts::kEmptySlotLabel)->gameObject());
    canvas.menuCharacterButtons.emplace_back(
        ButtonWithLabel(scene, select, "slot" + std::to_string(SceneTexts::kCharacterSlots), UiTexts::kAddSlotLabel)
            ->gameObject());

    engine::GameObject* creation = Element(scene, menu, "moduleCreateCharacter", false);
    canvas.moduleCreateCharacter = creation;
    canvas.createCharacterInputName =
        Element(scene, creation, "createCharacterInputName")->AddComponent<engine::InputField>();
    engine::GameObject* preview = Element(scene, creation, "createCharacterDemoCharacter");
    auto* look = preview->AddComponent<FleshDrop>();
    if (!data.skins.empty()) look->textureBody = data.skins.front();
    auto* demo = preview->AddComponent<DemoCharacter>();
    demo->characterDetail = look;
    canvas.createCharacterDemoCharacter = demo;

    engine::GameObject* guest = Element(scene, menu, "moduleGuestEntrace", false);
    canvas.moduleGuestEntrace = guest;
    engine::Ref<ManagerData> manager(&data);
    ButtonWithLabel(scene, guest, "buttonConfirm", SceneTexts::kConfirmLabel)->onClick.AddListener([manager] {
        if (manager) manager->LocalGuestEntrace();
    });
}

void BuildGame(engine::Scene& scene, engine::GameObject* game, ManagerCanvas& canvas, ManagerData& data) {
    engine::Ref<ManagerData> manager(&data);

    engine::GameObject* mail = Element(scene, game, "moduleMail", false);
    canvas.moduleMail = mail;
    ButtonWithLabel(scene, mail, "buttonClose", SceneTexts::kCloseLabel)->onClick.AddListener([manager] {
        if (manager) manager->CloseModuleMail();
    });
    engine::GameObject* mailButton = Element(scene, game, "button_mail");
    mailButton->AddComponent<engine::Image>();
    mailButton->AddComponent<engine::Button>();
    data.button_mail = mailButton;
    engine::GameObject* mark = Element(scene, mailButton, "indicator_mail", false);
    mark->AddComponent<engine::Image>();
    data.indicator_mail = mark;

    engine::GameObject* map = Element(scene, game, "moduleMap", false);
    canvas.moduleMap = map;
    data.questInfosParent = Element(scene, map, "questInfosParent")->transform();
    data.questInfosPrefab = QuestRowTemplate();

    engine::GameObject* tutorial = Element(scene, game, "tutorial1");
    data.tutorial1 = tutorial;
    for (size_t i = 0; i < SceneTexts::kTutorialHints.size(); ++i) {
        engine::GameObject* hint = Element(scene, tutorial, "hint" + std::to_string(i + 1), false);
        Label(scene, hint, "text", SceneTexts::kTutorialHints[i]);
    }

    engine::GameObject* indicators = Element(scene, game, SceneTexts::kDurabilities);
    for (std::string_view name : SceneTexts::kDurabilityIndicators)
        data.indicators_durabilities.emplace_back(Element(scene, indicators, name)->AddComponent<engine::Image>());
}

}  // namespace

engine::Template QuestRowTemplate() {
    return engine::Template("questInfo", [](engine::Scene& scene) {
        engine::GameObject* row = scene.CreateObject("questInfo");
        row->AddComponent<engine::RectTransform>();
        auto* info = row->AddComponent<QuestInfo>();
        info->quest_info_name = Label(scene, row, "quest_info_name", SceneTexts::kQuestRowName);
        info->quest_info_progress = Label(scene, row, "quest_info_progress", SceneTexts::kQuestRowProgress);
        return row;
    });
}

void BuildInterface(engine::Scene& scene, engine::GameObject& root, ManagerCanvas& canvas, ManagerData& data) {
    engine::GameObject* menu = scene.CreateObject("canvasMenu", root.transform());
    menu->AddComponent<engine::Canvas>();
    canvas.canvasMenu = menu;
    BuildMenu(scene, menu, canvas, data);

    engine::GameObject* game = scene.CreateObject("canvasGame", root.transform());
    game->AddComponent<engine::Canvas>()->sortingOrder = 1;
    canvas.canvasGame = game;
    BuildGame(scene, game, canvas, data);
    game->SetActive(false);
}
