#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Transform.h"
#include "engine/input/ThumbStick.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Text.h"
#include "itemcells/SlotData.h"
#include "ui/TextLifeTime.h"
#include "world/interaction/InteractiveBar.h"
#include "world/interaction/LootData.h"
#include "world/interaction/LootDetector.h"

// The game scene with a character in the world (language en), for the interaction detector, its
// containers, bars and world buttons, and the loot cells. Objects made here stand far from the
// player unless placed, so that only the test's own calls touch the detector.
class InteractionTest : public TickTest {
protected:
    static constexpr engine::Vector3 kAway{500, 0, 500};

    void SetUp() override {
        EnterWorld();
        // The HUD of the world view, as world entry shows it.
        canvas().moduleController->SetActive(true);
        SetLanguage(Language::en);
        Frame();  // what the world view shows starts
        engine::AudioLog::Clear();
    }
    void TearDown() override { engine::ThumbStick::Reset(); }

    LootDetector& detector() const { return *LootDetector::instance; }
    InteractiveBar& gathering() const { return *canvas().moduleInteractiveBarResource; }

    // An object tagged `tag` with a trigger sphere.
    engine::GameObject* Tagged(const std::string& name, std::string_view tag, engine::Vector3 at = kAway) const {
        engine::GameObject* object = scene->CreateObject(name);
        object->tag = std::string(tag);
        object->transform()->SetPosition(at);
        auto* sphere = object->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 0.5f;
        return object;
    }
    // A container tagged `tag` holding `items`, under `holder` when one is given.
    LootData& Container(std::string_view tag, const ItemList& items, engine::GameObject* holder = nullptr) const {
        engine::GameObject* object = Tagged("container", tag);
        if (holder) object->transform()->SetParent(holder->transform());
        auto* container = object->AddComponent<LootData>();
        *container->DropList = items;
        return *container;
    }
    std::shared_ptr<::Item> Stack(int id, int count) const { return std::make_shared<::Item>(Item(id), count); }

    // The contacts the physics would report to the detector.
    void Touch(engine::GameObject* object) const { detector().OnTriggerStay(*Sphere(object)); }
    void Leave(engine::GameObject* object) const { detector().OnTriggerExit(*Sphere(object)); }
    static engine::SphereCollider* Sphere(engine::GameObject* object) {
        return object->GetComponent<engine::SphereCollider>();
    }

    std::string Prompt() const { return Label(canvas().buttonInteractLoot.get()); }
    void SetPrompt(const std::string& text) const {
        canvas().buttonInteractLoot->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text = text;
    }
    static std::string Label(engine::GameObject* button) {
        return button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>()->text;
    }
    bool LootWindowShown() const { return Shown(canvas().moduleTakeLoot); }

    // Loot cell `i` of the loot window, its count text and its mark.
    SlotData& Cell(size_t i) const { return *detector().Slots.at(i)->GetComponent<SlotData>(); }
    std::string CountText(size_t i) const {
        return detector().Slots.at(i)->transform()->GetChild(1)->gameObject()->GetComponent<engine::Text>()->text;
    }
    bool MarkShown(size_t i) const { return detector().Slots.at(i)->transform()->GetChild(0)->gameObject()->activeSelf(); }

    // The texts of the floating notices shown, oldest first.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        engine::Transform* layer = canvas().parentItemBuyText.get();
        for (int i = 0; layer && i < layer->childCount(); ++i)
            if (auto* notice = layer->GetChild(i)->gameObject()->GetComponent<TextLifeTime>())
                texts.push_back(notice->text ? notice->text->text : "");
        return texts;
    }

    // The player stands at `at`: the proxy and the model both, so that the model does not walk off.
    void StandAt(engine::Vector3 at) const {
        player().ghost->transform()->SetPosition(at);
        player().skin->transform()->SetPosition(at);
    }

    // The player's animator bool `name`.
    bool PlayerBool(std::string_view name) const { return player().animator->GetBool(name); }
};
