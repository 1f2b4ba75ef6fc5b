/*
 * Finds a pack's records by id: a linear scan skips null entries, returns the first match and
 * gives a null reference when no entry has the id.
 */
#include "state/ContentPack.h"

namespace {

template <typename Ref>
Ref FindById(const std::vector<Ref>& list, int id) {
    for (const Ref& entry : list)
        if (entry && entry->id == id) return entry;
    return nullptr;
}

}  // namespace

ItemDataRef ContentPack::FindItem(int id) const { return FindById(items, id); }
BuffDataRef ContentPack::FindBuff(int id) const { return FindById(allBuffs, id); }
UnitDataRef ContentPack::FindUnit(int id) const { return FindById(units, id); }
QuestDataRef ContentPack::FindQuest(int id) const { return FindById(allQuests, id); }
