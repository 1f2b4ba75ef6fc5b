/*
 * Holds the manager's separate services: filling the quest list, stepping through the first
 * tutorial, checking typed text, closing the mail window, sending the player's transform and
 * placing the player in the world. They are called independently and share the selected character,
 * which most of them need before they do anything. Tutorial progress lives in the preferences, not
 * in a field, so it is read again at the start of a step. Closing the mail leaves a count behind
 * that decides when the new-mail mark may return.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "net/NetworkCommunication.h"
#include "shell/ManagerSettings.h"
#include "state/ItemData.h"
#include "gamestate/ManagerData.h"
#include "state/NumberText.h"
#include "ui/ManagerCanvas.h"
#include "ui/QuestInfo.h"
#include "world/player/LocalPlayerMovement.h"

namespace {

using T = GameStateTexts;

// The code points of a UTF-8 text; none when the text is not valid UTF-8.
std::optional<std::u32string> CodePoints(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        // The lead byte tells how many continuation bytes follow, and its remaining low bits start
        // the code point. For the bytes C3 A9 the lead gives 3, and the next byte adds six bits: 3
        // * 64 + 41 = 233, the letter é.
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // A continuation byte in lead position, or a lead of F8 and above, makes the whole
            // text invalid.
            return std::nullopt;
        }
        // A sequence cut off by the end of the text is refused before its bytes are read; a lone
        // C3 gives 0 + 1 >= 1 and stops here.
        if (i + extra >= text.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// Adds a row under the parent for each active quest and leaves rows that are already there in
// place.
void ManagerData::LoadQuestInfos() {
    if (!selectedCharacter) return;
    const Language language = ManagerSettings::instance ? ManagerSettings::instance->language : Language::ru;
    for (const std::string& questId : selectedCharacter->activeQuests) {
        engine::GameObject* row = engine::Instantiate(questInfosPrefab, questInfosParent.get());
        QuestInfo* info = row ? row->GetComponent<QuestInfo>() : nullptr;
        if (!info) {
            engine::Log::Debug("quest rows: the row template made no quest row");
            continue;
        }
        QuestDataRef quest;
        // Active quests are kept as text, so the numeric id is formatted before it is compared;
        // the first match wins.
        for (const QuestDataRef& candidate : allQuests)
            if (candidate && NumberText::FormatInt(candidate->id) == questId) {
                quest = candidate;
                break;
            }
        // An id without a definition still leaves its row on the screen, with the template's own
        // texts.
        if (!quest) continue;

        if (language == Language::ru || language == Language::en) {
            const bool ru = language == Language::ru;
            if (engine::Text* name = info->quest_info_name.get()) name->text = ru ? quest->nameRu : quest->nameEn;
            // The row reports the first objective alone, however many the quest has.
            const Quest* objective = quest->objectives.empty() ? nullptr : &quest->objectives.front();
            engine::Text* progress = info->quest_info_progress.get();
            if (objective && objective->item && progress) {
                long long held = 0;
                // Stacks match by sharing the same item definition. Stacks of 3 and 4 for an
                // objective of 10 give the item's name followed by "7/10".
                for (const auto& stack : *selectedCharacter->inventoryResource)
                    if (stack && stack->config == objective->item) held += stack->count;
                std::string text = ru ? objective->item->nameRu : objective->item->nameEn;
                text += ' ';
                NumberText::AppendInt(text, held);
                text += '/';
                NumberText::AppendInt(text, objective->count);
                progress->text = std::move(text);
            }
        }
        // Set for other languages too, although their rows keep the template's texts.
        info->quest_id = quest->id;
    }
}

// Each call moves the tutorial one step and stores it. If there were 3 hints, step 0 would show
// the first, steps 1 and 2 would swap it for the next, and step 3 would hide the last and store
// the finished value.
void ManagerData::Tutorial1Update() {
    const std::string key(T::kTutorial1);
    const int step = engine::Prefs::GetInt(key);
    if (step == T::kTutorialFinished) return;

    engine::GameObject* hints = tutorial1.get();
    auto hint = [hints](int index, bool shown) {
        // A missing panel or hint is skipped without stopping the tutorial: the step still
        // advances.
        if (!hints || index >= hints->transform()->childCount()) return;
        hints->transform()->GetChild(index)->gameObject()->SetActive(shown);
    };
    int next = 0;
    if (step == 0) {
        hint(0, true);
        next = 1;
    } else if (step >= 1 && step < T::kTutorialHints) {
        hint(step - 1, false);
        hint(step, true);
        next = step + 1;
    } else if (step == T::kTutorialHints) {
        hint(T::kTutorialHints - 1, false);
        next = T::kTutorialFinished;
    } else {
        // A stored step outside the known range is left unchanged.
        engine::Prefs::Save();
        return;
    }
    engine::Prefs::SetInt(key, next);
    engine::Prefs::Save();
}

// Accepts a text only if it is not empty and each of its characters occurs in checkedSymbols.
// Whole code points are compared because single bytes of a multi-byte letter could match parts of
// other letters.
bool ManagerData::CheckValidationStringData(std::string_view _data) const {
    if (_data.empty()) return false;
    const std::optional<std::u32string> text = CodePoints(_data);
    const std::optional<std::u32string> allowed = CodePoints(checkedSymbols);
    // Invalid UTF-8 in the symbol list refuses the text just as invalid input does.
    if (!text || !allowed) return false;
    for (char32_t c : *text)
        if (allowed->find(c) == std::u32string::npos) return false;
    return true;
}

void ManagerData::CloseModuleMail() {
    if (ManagerCanvas* canvas = ManagerCanvas::instance.get()) SetShown(canvas->moduleMail, false);
    // ShowMailButton compares against this count: closed with 3 letters, the mark returns once
    // there are 4.
    last_open_mail_count = selectedCharacter ? static_cast<int>(selectedCharacter->inventoryMail->size()) : 0;
    SetShown(indicator_mail, false);
}

void ManagerData::CheckAllServersStatus() {}
void ManagerData::LoadAchivement() {}
void ManagerData::CheckAllInventoryDurability() {}

void ManagerData::SendUserData() {
    if (!selectedCharacter || !account) return;
    // The ordered object keeps its keys in the order they are added: login, token, transform.
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message[std::string(T::kKeyLogin)] = account->login.value_or(std::string());
    message[std::string(T::kKeyToken)] = account->token.value_or(std::string());
    message[std::string(T::kKeyTransform)] = selectedCharacter->GetTransformFromNetwork();
    if (NetworkCommunication* connection = NetworkCommunication::instance.get())
        connection->Emit(T::kEventSetUserData, message);
}

void ManagerData::EnterTheGame() {
    LocalPlayerMovement* player = LocalPlayerMovement::instance.get();
    if (!player || !selectedCharacter) return;
    // Position and rotation go to different objects: the ghost is moved, the skin is turned.
    if (engine::GameObject* proxy = player->ghost.get())
        proxy->transform()->SetPosition(selectedCharacter->currentPosition);
    if (engine::GameObject* model = player->skin.get())
        model->transform()->SetRotation(selectedCharacter->GetRotation());
}
