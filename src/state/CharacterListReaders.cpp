// Readers of the character's lists in their text forms. Each scans the text once, appends what it
// decodes and never clears its list; a record is complete only when its terminator arrives.

#include <algorithm>
#include <iterator>

#include "state/BuffData.h"
#include "state/Character.h"
#include "state/ItemData.h"
#include "state/ItemIdIndex.h"
#include "state/NumberText.h"
#include "state/RecordPool.h"
#include "state/RecordTexts.h"
#include "state/SceneObjectId.h"

namespace CustomComponents {

namespace {

constexpr size_t npos = std::string_view::npos;

// Room for as many more entries as the text has terminators (at most one record each), within
// reason: a text of stray separators from a peer must not make a huge list up front. Returns the
// entries made room for.
template <typename List>
size_t MakeRoom(List& list, std::string_view text, char terminator) {
    // Counted in runs short enough for a byte counter, which the compiler keeps in vector lanes.
    size_t records = 0;
    for (size_t start = 0; start < text.size(); start += 255) {
        const size_t stop = std::min(text.size(), start + 255);
        unsigned char run = 0;
        for (size_t i = start; i < stop; ++i) run += text[i] == terminator;
        records += run;
    }
    const size_t expected = std::min<size_t>(records, 1024);
    list.reserve(list.size() + expected);
    return expected;
}

// The first `c` at or after `pos`, or npos. Fields are a few characters long, so a plain scan beats
// the library's general search.
size_t FindChar(std::string_view text, size_t pos, char c) {
    for (size_t i = pos; i < text.size(); ++i)
        if (text[i] == c) return i;
    return npos;
}

// The first of the two characters at or after `pos`, or npos.
size_t FindEither(std::string_view text, size_t pos, char a, char b) {
    for (size_t i = pos; i < text.size(); ++i)
        if (text[i] == a || text[i] == b) return i;
    return npos;
}

// Records as the writers give them take a fast path: each field one stretch of the text, no stray
// separator. Anything else goes through the reader's full rules from the same place.

// 1 to 9 digits at `p`, after at most one "-", followed by `terminator`, read as TryParseInt reads
// them; `p` moves past the terminator.
bool PlainNumber(const char*& p, const char* end, char terminator, int& value) {
    const bool negative = p != end && *p == '-';
    const char* const first = p + negative;
    const char* q = first;
    unsigned digits = 0;
    for (; q != end; ++q) {
        const unsigned digit = static_cast<unsigned char>(*q) - static_cast<unsigned>('0');
        if (digit > 9) break;
        digits = digits * 10 + digit;
    }
    const auto length = q - first;
    if (length == 0 || length > 9 || q == end || *q != terminator) return false;
    value = negative ? -static_cast<int>(digits) : static_cast<int>(digits);
    p = q + 1;
    return true;
}

// "id:durability:count" and `terminator`, each a plain number.
struct PlainStack {
    int id, durability, count;
};
bool ReadPlainStack(const char*& p, const char* end, char terminator, PlainStack& stack) {
    const char* q = p;
    if (!PlainNumber(q, end, ':', stack.id) || !PlainNumber(q, end, ':', stack.durability) ||
        !PlainNumber(q, end, terminator, stack.count))
        return false;
    p = q;
    return true;
}

// A stack as Item::FromText builds it from plain numbers (which always read): the last definition
// with the id, or no definition and nothing else.
std::shared_ptr<Item> StackOf(const ItemIdIndex& index, const PlainStack& stack, RecordPool& pool) {
    if (!index.empty())
        if (const ItemDataRef* match = index.Last(stack.id))
            return pool.Make<Item>(*match, stack.count, stack.durability);
    return pool.Make<Item>();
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

// The scan the inventory and mail forms share: records of `N` fields, ":" moving to the next field
// (and ignored in the last), "," ending the record (and ignored before the last field). At the start
// of each record `fast(pos)` may take a plain record whole and answer where the text goes on;
// otherwise the fields are gathered and `build(fields)` makes the record. A failing build stops.
template <size_t N, typename Fast, typename Build>
FormatStatus ScanStackRecords(std::string_view text, Fast&& fast, Build&& build) {
    Field fields[N];
    size_t state = 0;
    size_t pos = 0;
    while (true) {
        if (state == 0 && fields[0].Text().empty())
            if (const size_t next = fast(pos); next != npos) {
                pos = next;
                continue;
            }
        size_t stop = FindEither(text, pos, ':', ',');
        if (stop == npos) break;
        fields[state].Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (state < N - 1) {
            if (c == ':') ++state;
            continue;
        }
        if (c != ',') continue;
        if (FormatStatus status = build(fields); !status) return status;
        for (Field& field : fields) field.Clear();
        state = 0;
    }
    return FormatStatus::Ok();
}

// Calls `record` with each field ended by ","; text after the last "," is dropped.
template <typename Record>
FormatStatus ForEachCommaField(std::string_view text, Record record) {
    size_t pos = 0;
    for (size_t comma = FindChar(text, pos, ','); comma != npos; comma = FindChar(text, pos, ',')) {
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
    // Plain digits without a leading zero are their own decimal form.
    if (text.size() <= 9 && (text.size() == 1 || text[0] != '0') &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return true;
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
    // Type, then id after "[", then count after ":", ended by "]": each takes every character but its
    // own terminator, so each field is one stretch of text.
    RecordPool pool(MakeRoom(progress, text, ']') * RecordPool::BytesFor<Progress>());
    size_t pos = 0;
    while (true) {
        const size_t open = FindChar(text, pos, '[');
        if (open == npos) break;
        const size_t colon = FindChar(text, open + 1, ':');
        if (colon == npos) break;
        const size_t close = FindChar(text, colon + 1, ']');
        if (close == npos) break;
        const std::string_view type = text.substr(pos, open - pos);
        const std::string_view id = text.substr(open + 1, colon - open - 1);
        const std::string_view count = text.substr(colon + 1, close - colon - 1);
        pos = close + 1;
        auto entry = pool.Make<Progress>();
        if (!NumberText::TryParseInt(id, entry->id)) return FormatStatus::Failure(id);
        if (!NumberText::TryParseInt(count, entry->count)) return FormatStatus::Failure(count);
        entry->achivementType = EnumFromText<AchivementType>(type).value_or(AchivementType::Item);
        progress.push_back(std::move(entry));
    }
    return FormatStatus::Ok();
}

FormatStatus Character::ParseBuffData(std::string_view text, const DefinitionLists& lists) {
    // Id: ":" ends it, "," is ignored. Duration: "," ends the record, ":" is ignored.
    RecordPool pool(MakeRoom(activeBuffs, text, ',') * RecordPool::BytesFor<Buff>());
    auto store = [&](std::string_view idText, std::string_view durationText) {
        const BuffDataRef* definition = nullptr;
        int wanted = 0;
        if (ExactDecimal(idText, wanted))
            for (const BuffDataRef& candidate : lists.allBuffs)
                if (candidate && candidate->id == wanted) {
                    definition = &candidate;
                    break;
                }
        if (!definition) return FormatStatus::Ok();
        auto buff = pool.Make<Buff>();
        if (!NumberText::TryParseFloat(durationText, buff->duratation)) return FormatStatus::Failure(durationText);
        buff->id = (*definition)->id;
        buff->data = *definition;
        activeBuffs.push_back(std::move(buff));
        return FormatStatus::Ok();
    };
    Field id, duration;
    bool inDuration = false;
    size_t pos = 0;
    while (true) {
        if (!inDuration && id.Text().empty()) {
            const size_t colon = FindEither(text, pos, ':', ',');
            const size_t comma = colon == npos || text[colon] != ':' ? npos : FindEither(text, colon + 1, ':', ',');
            if (comma != npos && text[comma] == ',') {
                FormatStatus status = store(text.substr(pos, colon - pos), text.substr(colon + 1, comma - colon - 1));
                if (!status) return status;
                pos = comma + 1;
                continue;
            }
        }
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
        FormatStatus status = store(id.Text(), duration.Text());
        if (!status) return status;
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
    RecordPool pool(MakeRoom(*list, text, ',') * RecordPool::BytesFor<Item>());
    const ItemIdIndex index(lists.items);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    return ScanStackRecords<3>(
        text,
        [&](size_t pos) {
            const char* p = begin + pos;
            PlainStack stack;
            if (!ReadPlainStack(p, end, ',', stack)) return npos;
            list->push_back(StackOf(index, stack, pool));
            return static_cast<size_t>(p - begin);
        },
        [&](const Field (&fields)[3]) {
            ItemFromText built = Item::FromText(fields[0].Text(), fields[2].Text(), fields[1].Text(), index);
            if (!built.status) return std::move(built.status);
            list->push_back(std::move(built.item));
            return FormatStatus::Ok();
        });
}

FormatStatus Character::ParseMailData(std::string_view text, const DefinitionLists& lists) {
    // As the inventory form, with the mail type as a fourth field; entries are numbered from 1000 in
    // text order, also those whose id no definition has. Each is built as AddItemInventoryMail does.
    RecordPool pool(MakeRoom(*inventoryMail, text, ',') * RecordPool::BytesFor<Item>());
    const ItemIdIndex index(lists.items);
    int mailId = 1000;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    return ScanStackRecords<4>(
        text,
        [&](size_t pos) {
            const char* p = begin + pos;
            PlainStack stack;
            if (!ReadPlainStack(p, end, ':', stack)) return npos;
            const size_t typeStart = static_cast<size_t>(p - begin);
            const size_t typeEnd = FindEither(text, typeStart, ':', ',');
            if (typeEnd == npos || text[typeEnd] != ',') return npos;
            auto item = StackOf(index, stack, pool);
            item->mailId = mailId++;
            item->mailType =
                EnumFromText<MailType>(text.substr(typeStart, typeEnd - typeStart)).value_or(MailType::purchase);
            inventoryMail->push_back(std::move(item));
            return typeEnd + 1;
        },
        [&](const Field (&fields)[4]) {
            ItemFromText built = Item::FromText(fields[0].Text(), fields[2].Text(), fields[1].Text(), index);
            if (!built.status) return std::move(built.status);
            built.item->mailId = mailId++;
            built.item->mailType = EnumFromText<MailType>(fields[3].Text()).value_or(MailType::purchase);
            inventoryMail->push_back(std::move(built.item));
            return FormatStatus::Ok();
        });
}

FormatStatus Character::ParseWorkersData(std::string_view text, const DefinitionLists& lists) {
    // Five fields (item id, count, NPC object identifier, start, time to add): "~" moves to the next
    // field (after the fifth, the first) and clears nothing; "!" stores the record, moves on the same
    // way and clears all five.
    RecordPool pool(MakeRoom(workers, text, '!') * (RecordPool::BytesFor<Worker>() + RecordPool::BytesFor<Item>()));
    const ItemIdIndex index(lists.items);
    Field fields[5];
    int field = 0;
    size_t pos = 0;

    // The fields of one record: item id, count, NPC object identifier, start, time to add.
    using Record = std::string_view[5];

    // The first definition with the id; the id is read when there are definitions, the count on a
    // match.
    auto buildItem = [&](const Record& record, std::shared_ptr<Item>& out) {
        out = nullptr;
        if (index.empty()) return FormatStatus::Ok();
        int id = 0;
        if (!NumberText::TryParseInt(record[0], id)) return FormatStatus::Failure(record[0]);
        const ItemDataRef* definition = index.First(id);
        if (!definition) return FormatStatus::Ok();
        int count = 0;
        if (!NumberText::TryParseInt(record[1], count)) return FormatStatus::Failure(record[1]);
        out = pool.Make<Item>(*definition, count);
        return FormatStatus::Ok();
    };

    // Only workers that have an NPC object can match a record, and the workers this read appends have
    // none: the candidates are known before the first record.
    std::vector<std::shared_ptr<Worker>> claimed;
    for (const std::shared_ptr<Worker>& existing : workers)
        if (existing && existing->worker != nullptr) claimed.push_back(existing);

    auto store = [&](const Record& record) {
        bool matched = false;
        int npcId = 0;
        if (!claimed.empty() && !NumberText::TryParseInt(record[2], npcId)) return FormatStatus::Failure(record[2]);
        for (const std::shared_ptr<Worker>& existing : claimed) {
            if (SceneObjectId::Of(existing->worker) != npcId) continue;
            matched = true;
            std::shared_ptr<Item> item;
            FormatStatus status = buildItem(record, item);
            if (!status) return status;
            if (item) existing->item = std::move(item);
            existing->timerStart = std::string(record[3]);
            existing->timerAdd = std::string(record[4]);
            existing->workerId = std::string(record[2]);
        }
        if (matched) return FormatStatus::Ok();
        auto added = pool.Make<Worker>();
        FormatStatus status = buildItem(record, added->item);
        if (!status) return status;
        added->timerStart.emplace(record[3]);
        added->timerAdd.emplace(record[4]);
        added->workerId.emplace(record[2]);
        workers.push_back(std::move(added));
        return FormatStatus::Ok();
    };

    auto fieldsEmpty = [&fields]() {
        return std::all_of(std::begin(fields), std::end(fields), [](const Field& f) { return f.Text().empty(); });
    };

    while (true) {
        // Fast path: five stretches, the first four ended by "~" and the fifth by "!".
        if (field == 0 && fieldsEmpty()) {
            Record record;
            size_t at = pos;
            int taken = 0;
            for (; taken < 5; ++taken) {
                const size_t stop = FindEither(text, at, '~', '!');
                if (stop == npos || text[stop] != (taken < 4 ? '~' : '!')) break;
                record[taken] = text.substr(at, stop - at);
                at = stop + 1;
            }
            if (taken == 5) {
                FormatStatus status = store(record);
                if (!status) return status;
                pos = at;
                continue;
            }
        }
        size_t stop = FindEither(text, pos, '~', '!');
        if (stop == npos) break;
        fields[field].Append(text.substr(pos, stop - pos));
        const char c = text[stop];
        pos = stop + 1;
        if (c == '!') {
            Record record;
            for (int i = 0; i < 5; ++i) record[i] = fields[i].Text();
            FormatStatus status = store(record);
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
