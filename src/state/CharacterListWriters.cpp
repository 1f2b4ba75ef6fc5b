// Writers of the character's lists in their text forms: one record per entry, no separators between
// records, "" for an empty list. Each writer first makes room for the longest text its entries can
// give, then writes the digits straight into it (the state report rewrites every list five times a
// second).

#include <cstring>
#include <memory>
#include <type_traits>

#include "state/Character.h"
#include "state/ItemData.h"
#include "state/NumberText.h"
#include "state/SceneObjectId.h"

namespace CustomComponents {

namespace {

constexpr size_t kInt = NumberText::kMaxIntChars;

// The longest name of an enumeration's members, or the longest number when a value has none.
template <typename E>
constexpr size_t LongestEnumText() {
    size_t longest = kInt;
    for (const auto& [member, name] : EnumNames<E>::members) longest = name.size() > longest ? name.size() : longest;
    return longest;
}

// Whether the members are the values 0, 1, 2... in order, so that a value is its member's index.
template <typename E>
constexpr bool DenseFromZero() {
    const auto& members = EnumNames<E>::members;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].first != static_cast<E>(i)) return false;
    return true;
}

// Writes into a scratch buffer of the thread, sized for the longest text the entries can give, and
// hands out a text of just the length written: no clearing of room that is never used, and no
// text that keeps that room. The buffer stays for the next text (up to kKeptScratch).
class FormText {
public:
    explicit FormText(size_t bound) {
        if (scratchInUse || bound > kKeptScratch) {
            own_ = std::make_unique_for_overwrite<char[]>(bound);
            begin_ = own_.get();
        } else {
            scratchInUse = ownsScratch_ = true;
            if (scratchSize < bound) {
                scratch = std::make_unique_for_overwrite<char[]>(bound);
                scratchSize = bound;
            }
            begin_ = scratch.get();
        }
        end_ = begin_;
    }
    ~FormText() {
        if (ownsScratch_) scratchInUse = false;
    }
    FormText(const FormText&) = delete;
    FormText& operator=(const FormText&) = delete;


    void Char(char c) { *end_++ = c; }
    void Int(long long value) { end_ = NumberText::WriteInt(end_, value); }
    void Float(float value) { end_ = NumberText::WriteFloat(end_, value); }
    void Text(std::string_view text) {
        // Ids, names and timers are a few characters: copying them here costs less than a call. The
        // cursor is a local, as stores through a char* could otherwise change `end_` itself.
        if (text.size() <= 16) {
            char* p = end_;
            for (char c : text) *p++ = c;
            end_ = p;
            return;
        }
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
    }
    template <typename E>
    void Enum(E value) {
        const auto& members = EnumNames<E>::members;
        if constexpr (DenseFromZero<E>()) {
            const auto index = static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(value);
            if (index < members.size()) return Text(members[index].second);
        } else {
            for (const auto& [member, name] : members)
                if (member == value) return Text(name);
        }
        Int(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
    }

    std::string Take() { return std::string(begin_, end_); }

private:
    static constexpr size_t kKeptScratch = 64 * 1024;
    static thread_local std::unique_ptr<char[]> scratch;
    static thread_local size_t scratchSize;
    static thread_local bool scratchInUse;

    bool ownsScratch_ = false;
    std::unique_ptr<char[]> own_;
    char* begin_;
    char* end_;
};

thread_local std::unique_ptr<char[]> FormText::scratch;
thread_local size_t FormText::scratchSize = 0;
thread_local bool FormText::scratchInUse = false;

std::string IdList(const std::vector<std::string>& entries) {
    size_t bound = 0;
    for (const std::string& entry : entries) bound += entry.size() + 1;
    FormText out(bound);
    for (const std::string& entry : entries) {
        out.Text(entry);
        out.Char(',');
    }
    return out.Take();
}

std::string NumberList(const std::vector<int>& entries) {
    FormText out(entries.size() * (kInt + 1));
    for (int entry : entries) {
        out.Int(entry);
        out.Char(',');
    }
    return out.Take();
}

void Stack(FormText& out, const Item& item) {
    out.Int(item.config->id);
    out.Char(':');
    out.Int(item.durability);
    out.Char(':');
    out.Int(item.count);
}

std::string Inventory(const ItemList& items) {
    FormText out(items.size() * (3 * kInt + 3));
    for (const std::shared_ptr<Item>& item : items) {
        if (!item || !item->config) continue;
        Stack(out, *item);
        out.Char(',');
    }
    return out.Take();
}

}  // namespace

std::string Character::GetReadyCompletedQuestFromSend() const { return IdList(completedQuests); }
std::string Character::GetReadyActiveQuestFromSend() const { return IdList(activeQuests); }
std::string Character::GetReadyPurchasedFromSend() const { return IdList(purchase); }
std::string Character::GetReadyAchivementDoneToSend() const { return NumberList(achivementDone); }
std::string Character::GetReadyDailyRewardDoneToSend() const { return NumberList(dailyRewardDone); }

std::string Character::GetReadyProgressFromSend() const {
    FormText out(progress.size() * (LongestEnumText<AchivementType>() + 2 * kInt + 3));
    for (const std::shared_ptr<Progress>& entry : progress) {
        if (!entry) continue;
        out.Enum(entry->achivementType);
        out.Char('[');
        out.Int(entry->id);
        out.Char(':');
        out.Int(entry->count);
        out.Char(']');
    }
    return out.Take();
}

std::string Character::GetReadyActiveBuffsFromSend() const {
    FormText out(activeBuffs.size() * (kInt + NumberText::kMaxFloatChars + 2));
    for (const std::shared_ptr<Buff>& buff : activeBuffs) {
        if (!buff) continue;
        out.Int(buff->id);
        out.Char(':');
        out.Float(buff->duratation);
        out.Char(',');
    }
    return out.Take();
}

std::string Character::GetReadyInventoryMainFromSend() const { return Inventory(*inventoryMain); }
std::string Character::GetReadyInventoryVaultFromSend() const { return Inventory(*inventoryVault); }
std::string Character::GetReadyInventoryResounrceFromSend() const { return Inventory(*inventoryResource); }
std::string Character::GetReadyInventoryEquipFromSend() const { return Inventory(*inventoryEquip); }
std::string Character::GetReadyInventoryConsumableFromSend() const { return Inventory(*inventoryConsumable); }

std::string Character::GetReadyInventoryMailFromSend() {
    auto kept = std::make_shared<ItemList>();
    kept->reserve(inventoryMail->size());
    for (const std::shared_ptr<Item>& item : *inventoryMail)
        if (item && item->config) kept->push_back(item);
    inventoryMail = std::move(kept);

    FormText out(inventoryMail->size() * (3 * kInt + LongestEnumText<MailType>() + 4));
    for (const std::shared_ptr<Item>& item : *inventoryMail) {
        Stack(out, *item);
        out.Char(':');
        out.Enum(item->mailType);
        out.Char(',');
    }
    return out.Take();
}

std::string Character::GetReadyWorkersFromSend() const {
    auto text = [](const std::optional<std::string>& value) {
        return value ? std::string_view(*value) : std::string_view();
    };
    size_t bound = 0;
    for (const std::shared_ptr<Worker>& entry : workers)
        if (entry)
            bound += 3 * kInt + 5 + text(entry->workerId).size() + text(entry->timerStart).size() +
                     text(entry->timerAdd).size();
    FormText out(bound);
    for (const std::shared_ptr<Worker>& entry : workers) {
        if (!entry || !entry->item || !entry->item->config) continue;
        out.Int(entry->item->config->id);
        out.Char('~');
        out.Int(entry->item->count);
        out.Char('~');
        // An order read from text and not yet claimed by its craft NPC keeps the identifier it was read
        // with, so that the NPC still finds it after the next report.
        if (entry->worker != nullptr)
            out.Int(SceneObjectId::Of(entry->worker));
        else
            out.Text(text(entry->workerId));
        out.Char('~');
        out.Text(text(entry->timerStart));
        out.Char('~');
        out.Text(text(entry->timerAdd));
        out.Char('!');
    }
    return out.Take();
}

}  // namespace CustomComponents
