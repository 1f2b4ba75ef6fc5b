// Readers of the character's lists in their text forms. Each scans the text once, appends what it
// decodes and never clears its list; a record is complete only when its terminator arrives.

#include <algorithm>

#include "state/BuffData.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "state/ItemIdIndex.h"
#include "state/NumberText.h"
#include "state/RecordTexts.h"
#include "state/SceneObjectId.h"

namespace CustomComponents {

namespace {

constexpr size_t npos = std::string_view::npos;

// Room for as many more entries as the text has terminators (at most one record each), within
// reason: a text of stray separators from a peer must not make a huge list up front.
template <typename List>
void MakeRoom(List& list, std::string_view text, char terminator) {
    size_t records = static_cast<size_t>(std::count(text.begin(), text.end(), terminator));
    list.reserve(list.size() + std::min<size_t>(records, 1024));
}

// The first of the two characters at or after `pos`, or npos. Fields are a few characters long, so a
// plain scan beats the library's general search.
size_t FindEither(std::string_view text, size_t pos, char a, char b) {
    for (size_t i = pos; i < text.size(); ++i)
        if (text[i] == a || text[i] == b) return i;
    return npos;
}

// One field of a record: as a rule a stretch of the text; a stray separator inside it (ignored, so
// the field goes on after it) makes it a copy.
class Field {
public:
    void Append(std::string_view run) {
        if (!copied_) {
            if (view_.empty()) {
                view_ = run;
                return;
            }
            if (run.empty()) return;
            copy_.assign(view_);
            copied_ = true;
        }
        copy_.append(run);
    }
    std::string_view Text() const { return copied_ ? std::string_view(copy_) : view_; }
    void Clear() {
        view_ = {};
        copy_.clear();
        copied_ = false;
    }

private:
    std::string_view view_;
    std::string copy_;
    bool copied_ = false;
};

// Calls `record` with each field ended by ","; text after the last "," is dropped.
template <typename Record>
FormatStatus ForEachCommaField(std::string_view text, Record record) {
    size_t pos = 0;
    for (size_t comma = text.find(',', pos); comma != npos; comma = text.find(',', pos)) {
        FormatStatus status = record(text.substr(pos, comma - pos));
        if (!status) return status;
        pos = comma + 1;
    }
    return FormatStatus::Ok();
}

FormatStatus ReadIdList(std::string_view text, std::vector<std::string>* list) {
    if (list) MakeRoom(*list, text, ',');
    return ForEachCommaField(text, [list](std::string_view field) {
        if (list) list->emplace_back(field);
        return FormatStatus::Ok();
    });
}

FormatStatus ReadNumberList(std::string_view text, std::vector<int>& list) {
    MakeRoom(list, text, ',');
    return ForEachCommaField(text, [&list](std::string_view field) {
        int value = 0;
        if (!NumberText::TryParseInt(field, value)) return FormatStatus::Failure(field);
        list.push_back(value);
        return FormatStatus::Ok();
    });
}

// The buff form compares ids as texts: only the exact decimal form of a definition's id finds it
// ("07" finds nothing).
bool ExactDecimal(std::string_view text, int& value) {
    if (!NumberText::TryParseInt(text, value)) return false;
    char buf[NumberText::kMaxIntChars];
    return std::string_view(buf, static_cast<size_t>(NumberText::WriteInt(buf, value) - buf)) == text;
}

}  // namespace

FormatStatus Character::ParseQuestData(std::string_view text, std::string_view listName) {
    std::vector<std::string>* list = nullptr;
    if (listName == RecordTexts::kQuestsCompleted) list = &completedQuests;
    else if (listName == RecordTexts::kQuestsActive) list = &activeQuests;
    return ReadIdList(text, list);
}

FormatStatus Character::ParsePurchaseData(std::string_view text) { return ReadIdList(text, &purchase); }
FormatStatus Character::ParseAchivementDone(std::string_view text) { return ReadNumberList(text, achivementDone); }
FormatStatus Character::ParseDailyRewardDone(std::string_view text) { return ReadNumberList(text, dailyRewardDone); }

FormatStatus Character::ParseProgress(std::string_view text) {
    // Each state takes every character but its own terminator, so each field is one stretch of text.
    static constexpr char terminators[] = {'[', ':', ']'};
    MakeRoom(progress, text, ']');
    std::string_view fields[3];
    int state = 0;
    size_t pos = 0;
    while (true) {
        size_t stop = text.find(terminators[state], pos);
        if (stop == npos) break;
        fields[state] = text.substr(pos, stop - pos);
        pos = stop + 1;
        if (state < 2) {
            ++state;
            continue;
        }
        auto entry = std::make_shared<Progress>();
        if (!NumberText::TryParseInt(fields[1], entry->id)) return FormatStatus::Failure(fields[1]);
        if (!NumberText::TryParseInt(fields[2], entry->count)) return FormatStatus::Failure(fields[2]);
        entry->achivementType = EnumFromText<AchivementType>(fields[0]).value_or(AchivementType::Item);
        progress.push_back(std::move(entry));
        state = 0;
    }
    return FormatStatus::Ok();
}

FormatStatus Character::ParseBuffData(std::string_view text, const DefinitionLists& lists) {
    // Id: ":" ends it, "," is ignored. Duration: "," ends the record, ":" is ignored.
    MakeRoom(activeBuffs, text, ',');
    Field id, duration;
    bool inDuration = false;
    size_t pos = 0;
    while (true) {
        size_t stop = FindEither(text, pos, ':', ',');
        if (stop == npos) break;
        (inDuration ? duration : id).Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (!inDuration) {
            if (c == ':') inDuration = true;
            continue;
        }
        if (c != ',') continue;
        const BuffDataRef* definition = nullptr;
        int wanted = 0;
        if (ExactDecimal(id.Text(), wanted))
            for (const BuffDataRef& candidate : lists.allBuffs)
                if (candidate && candidate->id == wanted) {
                    definition = &candidate;
                    break;
                }
        if (definition) {
            auto buff = std::make_shared<Buff>();
            if (!NumberText::TryParseFloat(duration.Text(), buff->duratation))
                return FormatStatus::Failure(duration.Text());
            buff->id = (*definition)->id;
            buff->data = *definition;
            activeBuffs.push_back(std::move(buff));
        }
        id.Clear();
        duration.Clear();
        inDuration = false;
    }
    return FormatStatus::Ok();
}

FormatStatus Character::ParseItemData(std::string_view text, std::string_view listName, const DefinitionLists& lists) {
    ItemList* list = nullptr;
    if (listName == RecordTexts::kInventoryMain) list = inventoryMain.get();
    else if (listName == RecordTexts::kInventoryVault) list = inventoryVault.get();
    else if (listName == RecordTexts::kInventoryResource) list = inventoryResource.get();
    else if (listName == RecordTexts::kInventoryEquip) list = inventoryEquip.get();
    else if (listName == RecordTexts::kInventoryConsumable) list = inventoryConsumable.get();
    if (!list) return FormatStatus::Ok();  // another name drops every record

    // Id, durability, count: ":" moves on (and is ignored in the count), "," ends the record (and is
    // ignored before the count). Records are built as the AddItemInventory operations build them.
    MakeRoom(*list, text, ',');
    const ItemIdIndex index(lists.items);
    Field fields[3];
    int state = 0;
    size_t pos = 0;
    while (true) {
        size_t stop = FindEither(text, pos, ':', ',');
        if (stop == npos) break;
        fields[state].Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (state < 2) {
            if (c == ':') ++state;
            continue;
        }
        if (c != ',') continue;
        ItemFromText built = Item::FromText(fields[0].Text(), fields[2].Text(), fields[1].Text(), index);
        if (!built.status) return std::move(built.status);
        list->push_back(std::move(built.item));
        for (Field& field : fields) field.Clear();
        state = 0;
    }
    return FormatStatus::Ok();
}

FormatStatus Character::ParseMailData(std::string_view text, const DefinitionLists& lists) {
    // As the inventory form, with the mail type as a fourth field; entries are numbered from 1000 in
    // text order, also those whose id no definition has. Each is built as AddItemInventoryMail does.
    MakeRoom(*inventoryMail, text, ',');
    const ItemIdIndex index(lists.items);
    Field fields[4];
    int state = 0;
    int mailId = 1000;
    size_t pos = 0;
    while (true) {
        size_t stop = FindEither(text, pos, ':', ',');
        if (stop == npos) break;
        fields[state].Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (state < 3) {
            if (c == ':') ++state;
            continue;
        }
        if (c != ',') continue;
        ItemFromText built = Item::FromText(fields[0].Text(), fields[2].Text(), fields[1].Text(), index);
        if (!built.status) return std::move(built.status);
        built.item->mailId = mailId++;
        built.item->mailType = EnumFromText<MailType>(fields[3].Text()).value_or(MailType::purchase);
        inventoryMail->push_back(std::move(built.item));
        for (Field& field : fields) field.Clear();
        state = 0;
    }
    return FormatStatus::Ok();
}

FormatStatus Character::ParseWorkersData(std::string_view text, const DefinitionLists& lists) {
    // Five fields (item id, count, NPC object identifier, start, time to add): "~" moves to the next
    // field (after the fifth, the first) and clears nothing; "!" stores the record, moves on the same
    // way and clears all five.
    MakeRoom(workers, text, '!');
    const ItemIdIndex index(lists.items);
    Field fields[5];
    int field = 0;
    size_t pos = 0;

    // The first definition with the id; the id is read when there are definitions, the count on a
    // match.
    auto buildItem = [&](std::shared_ptr<Item>& out) {
        out = nullptr;
        if (index.empty()) return FormatStatus::Ok();
        int id = 0;
        if (!NumberText::TryParseInt(fields[0].Text(), id)) return FormatStatus::Failure(fields[0].Text());
        const ItemDataRef* definition = index.First(id);
        if (!definition) return FormatStatus::Ok();
        int count = 0;
        if (!NumberText::TryParseInt(fields[1].Text(), count)) return FormatStatus::Failure(fields[1].Text());
        out = std::make_shared<Item>(*definition, count);
        return FormatStatus::Ok();
    };

    // Only workers that have an NPC object can match a record, and the workers this read appends have
    // none: the candidates are known before the first record.
    std::vector<std::shared_ptr<Worker>> claimed;
    for (const std::shared_ptr<Worker>& existing : workers)
        if (existing && existing->worker != nullptr) claimed.push_back(existing);

    auto store = [&]() {
        bool matched = false;
        int npcId = 0;
        if (!claimed.empty() && !NumberText::TryParseInt(fields[2].Text(), npcId))
            return FormatStatus::Failure(fields[2].Text());
        for (const std::shared_ptr<Worker>& existing : claimed) {
            if (SceneObjectId::Of(existing->worker) != npcId) continue;
            matched = true;
            std::shared_ptr<Item> item;
            FormatStatus status = buildItem(item);
            if (!status) return status;
            if (item) existing->item = std::move(item);
            existing->timerStart = std::string(fields[3].Text());
            existing->timerAdd = std::string(fields[4].Text());
            existing->workerId = std::string(fields[2].Text());
        }
        if (matched) return FormatStatus::Ok();
        auto added = std::make_shared<Worker>();
        FormatStatus status = buildItem(added->item);
        if (!status) return status;
        added->timerStart = std::string(fields[3].Text());
        added->timerAdd = std::string(fields[4].Text());
        added->workerId = std::string(fields[2].Text());
        workers.push_back(std::move(added));
        return FormatStatus::Ok();
    };

    while (true) {
        size_t stop = FindEither(text, pos, '~', '!');
        if (stop == npos) break;
        fields[field].Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (c == '!') {
            FormatStatus status = store();
            if (!status) return status;
            for (Field& each : fields) each.Clear();
        }
        field = (field + 1) % 5;
    }
    return FormatStatus::Ok();
}

namespace {

FormatStatus AppendFromText(ItemList& list, std::string_view id, std::string_view count, std::string_view durability,
                            const DefinitionLists& lists) {
    ItemFromText built = Item::FromText(id, count, durability, lists);
    if (!built.status) return std::move(built.status);
    list.push_back(std::move(built.item));
    return FormatStatus::Ok();
}

}  // namespace

FormatStatus Character::AddItemInventoryMain(std::string_view id, std::string_view count, std::string_view durability,
                                             const DefinitionLists& lists) {
    return AppendFromText(*inventoryMain, id, count, durability, lists);
}

FormatStatus Character::AddItemInventoryVault(std::string_view id, std::string_view count, std::string_view durability,
                                              const DefinitionLists& lists) {
    return AppendFromText(*inventoryVault, id, count, durability, lists);
}

FormatStatus Character::AddItemInventoryResource(std::string_view id, std::string_view count,
                                                 std::string_view durability, const DefinitionLists& lists) {
    return AppendFromText(*inventoryResource, id, count, durability, lists);
}

FormatStatus Character::AddItemInventoryEquip(std::string_view id, std::string_view count, std::string_view durability,
                                              const DefinitionLists& lists) {
    return AppendFromText(*inventoryEquip, id, count, durability, lists);
}

FormatStatus Character::AddItemInventoryConsumable(std::string_view id, std::string_view count,
                                                   std::string_view durability, const DefinitionLists& lists) {
    return AppendFromText(*inventoryConsumable, id, count, durability, lists);
}

FormatStatus Character::AddItemInventoryMail(std::string_view id, std::string_view count, std::string_view durability,
                                             std::string_view mailType, int mailId, const DefinitionLists& lists) {
    ItemFromText built = Item::FromText(id, count, durability, lists);
    if (!built.status) return std::move(built.status);
    built.item->mailId = mailId;
    built.item->mailType = EnumFromText<MailType>(mailType).value_or(MailType::purchase);
    inventoryMail->push_back(std::move(built.item));
    return FormatStatus::Ok();
}

}  // namespace CustomComponents
