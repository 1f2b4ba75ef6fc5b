/*
 * Defines how the rows, tiles and notices of the interface are built on demand. Each template
 * pairs a name with a builder that receives a scene, creates a root with its children, hands the
 * child texts and icons to the component that will fill them, and returns the root.
 * BuildInterfaceTemplates stores most of them in ManagerCanvas, from where the screens can create
 * copies. Where a row or tile reacts to a tap, the listener calls a method of that same component.
 */
#include <string>
#include <string_view>

#include "economy/mail/DailyReward.h"
#include "economy/craft/ButtonCraft.h"
#include "economy/mail/MailData.h"
#include "economy/npc/ButtonBarman.h"
#include "economy/npc/ButtonVendor.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "scene/SceneInterfaceTemplates.h"
#include "scene/InterfaceTexts.h"
#include "scene/UiBuilder.h"
#include "ui/ManagerCanvas.h"
#include "ui/QuestInformation.h"
#include "ui/TextLifeTime.h"

using namespace ui_builder;

namespace {

using T = InterfaceTexts;

// The root of a row or tile: sized by the holder that lays it out.
engine::GameObject* TemplateRoot(engine::Scene& scene, std::string_view name, float width, float height) {
    engine::GameObject* root = scene.CreateObject(std::string(name));
    root->AddComponent<engine::RectTransform>()->sizeDelta = {width, height};
    root->AddComponent<engine::Image>()->color = kButtonColor;
    return root;
}

// A list row with a button: its name as the first child, an icon beside it.
engine::GameObject* ButtonRow(engine::Scene& scene, std::string_view name) {
    engine::GameObject* row = TemplateRoot(scene, name, 420, 96);
    row->AddComponent<engine::Button>();
    // The icon spans 8 to 88 and the text 96 to 420, the full row width. NpcRowTemplate finds both
    // children by these names, so a rename has to reach both places.
    Label(scene, row, T::kRowText, {96, 0, 324, 96}, "", 20);
    Icon(scene, row, T::kRowIcon, {8, 8, 80, 80});
    return row;
}

// A row of an NPC's list carrying its `Row` component: a tap shows the row's entry in the NPC's window.
template <class Row>
engine::Template NpcRowTemplate(std::string_view name) {
    // The builder captures the view, not the characters, so `name` must outlive the template; the
    // string literals passed in BuildInterfaceTemplates do.
    return engine::Template(std::string(name), [name](engine::Scene& scene) {
        engine::GameObject* row = ButtonRow(scene, name);
        auto* entry = row->AddComponent<Row>();
        entry->name = row->transform()->Find(T::kRowText)->gameObject()->GetComponent<engine::Text>();
        entry->icon = row->transform()->Find(T::kRowIcon)->gameObject()->GetComponent<engine::Image>();
        // The listener holds a Ref and resolves it at the moment of the tap, so a tap does nothing
        // once the Ref yields null. The other templates here use the same pattern.
        row->GetComponent<engine::Button>()->onClick.AddListener([self = engine::Ref<Row>(entry)] {
            if (Row* shown = self.get()) shown->Activation();
        });
        return row;
    });
}

engine::Template QuestButtonTemplate() {
    return engine::Template("questButton", [](engine::Scene& scene) {
        engine::GameObject* row = TemplateRoot(scene, "questButton", 380, 64);
        auto* button = row->AddComponent<engine::Button>();
        auto* info = row->AddComponent<QuestInformation>();
        button->onClick.AddListener([self = engine::Ref<QuestInformation>(info)] {
            if (QuestInformation* r = self.get()) r->Action();
        });
        info->questName = Label(scene, row, "questName", {64, 0, 316, 64}, "", 18);
        info->questStatusImage = Icon(scene, row, "questStatusImage", {8, 8, 48, 48});
        return row;
    });
}

engine::Template MailRowTemplate() {
    return engine::Template("mailMessage", [](engine::Scene& scene) {
        engine::GameObject* row = TemplateRoot(scene, "mailMessage", 760, 176);
        // The mail window makes a row per entry each time it opens: its elements measure the row once.
        const ui_builder::FixedReferenceSize measured(*row);
        // `measured` has to stay a named local declared before the first child: a temporary would
        // end before the elements below are created.
        auto* mail = row->AddComponent<MailData>();
        mail->icon = Icon(scene, row, "icon", {16, 40, 96, 96});
        mail->name = Label(scene, row, "name", {128, 110, 420, 44}, "", 22);
        mail->description = Label(scene, row, "description", {128, 60, 420, 40}, "", 18);
        mail->count = Label(scene, row, "count", {16, 8, 96, 30}, "", 16);
        // Only this button collects the mail, not the whole row. It is centred in height, (176 -
        // 64) / 2 = 56, and ends at 740, leaving a margin of 20.
        engine::GameObject* take = Element(scene, row, "buttonTake", {580, 56, 160, 64});
        take->AddComponent<engine::Image>()->color = kButtonColor;
        take->AddComponent<engine::Button>()->onClick.AddListener([self = engine::Ref<MailData>(mail)] {
            if (MailData* r = self.get()) r->GetMail();
        });
        // This field holds the caption Text inside the take button, not the Button component.
        mail->button = Label(scene, take, "button", {0, 0, 160, 64}, "");
        return row;
    });
}

engine::Template DayRewardTemplate() {
    return engine::Template("dayReward", [](engine::Scene& scene) {
        engine::GameObject* tile = TemplateRoot(scene, "dayReward", 112, 280);
        auto* button = tile->AddComponent<engine::Button>();
        auto* reward = tile->AddComponent<DailyReward>();
        button->onClick.AddListener([self = engine::Ref<DailyReward>(reward)] {
            if (DailyReward* r = self.get()) r->TakeReward();
        });
        reward->day = Label(scene, tile, "day", {4, 236, 104, 36}, "", 16);
        reward->icon = Icon(scene, tile, "icon", {16, 110, 80, 80});
        reward->count = Label(scene, tile, "count", {4, 60, 104, 36}, "", 16);
        // The trailing false creates the mark hidden. The field keeps the whole object rather than
        // its Image.
        reward->takedRewardIcon = Icon(scene, tile, "takedRewardIcon", {36, 12, 40, 40}, false)->gameObject();
        return tile;
    });
}

}  // namespace

engine::Template FloatingNoticeTemplate() {
    return engine::Template("notice", [](engine::Scene& scene) {
        engine::GameObject* notice = scene.CreateObject("notice");
        notice->AddComponent<engine::RectTransform>()->sizeDelta = {400, 40};
        auto* text = notice->AddComponent<engine::Text>();
        text->text = std::string(T::kNotice);
        text->fontSize = 22;
        text->color = kTextColor;
        // Lets taps pass through the notice to whatever lies under it.
        text->raycastTarget = false;
        notice->AddComponent<TextLifeTime>()->text = text;
        return notice;
    });
}

// Only stores the builders, which is why it needs no scene. It has to run before a screen creates
// its first row or tile from these fields.
void BuildInterfaceTemplates(ManagerCanvas& canvas) {
    canvas.prefabItemBuyText = FloatingNoticeTemplate();
    canvas.questButtonPrefab = QuestButtonTemplate();
    canvas.buttonBarmanPrefab = NpcRowTemplate<ButtonBarman>("buttonBarman");
    canvas.buttonVendorPrefab = NpcRowTemplate<ButtonVendor>("buttonVendor");
    canvas.buttonCraftPrefab = NpcRowTemplate<ButtonCraft>("buttonCraft");
    canvas.mailMessagePrefab = MailRowTemplate();
    canvas.prefabDayReward = DayRewardTemplate();
}
