/*
 * Builds a sorted table from item id to the first and last list position holding that id, then
 * answers lookups from it. The constructor sorts and merges the positions, and adds a direct table
 * when the ids span few enough values; otherwise lookups go through Search. The index keeps a
 * reference to the list, so the list must outlive it and stay unchanged.
 */
#include "state/ItemIdIndex.h"

#include <algorithm>

#include "state/ItemData.h"

ItemIdIndex::ItemIdIndex(const std::vector<ItemDataRef>& items) : items_(items) {
    entries_.reserve(items.size());
    for (std::uint32_t i = 0; i < items.size(); ++i)
        if (items[i]) entries_.push_back({items[i]->id, i, i});
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.id != b.id ? a.id < b.id : a.first < b.first; });
    // One entry per id: the first position and the last.
    size_t kept = 0;
    // Ids 101, 7, 101 at positions 0 to 2 become {7, 1, 1} and {101, 0, 2}.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (kept > 0 && entries_[kept - 1].id == entries_[i].id)
            entries_[kept - 1].last = entries_[i].last;
        else
            entries_[kept++] = entries_[i];
    }
    entries_.resize(kept);

    // Table slots are 16-bit with kNone meaning no entry, so every entry index must stay below
    // kNone. Returning early leaves span_ at 0, which sends Find to Search.
    if (entries_.empty() || entries_.size() >= kNone) return;
    // Widened first, since the difference of two ints can overflow an int.
    long long span = static_cast<long long>(entries_.back().id) - entries_.front().id + 1;
    if (span > static_cast<long long>(kDirectSpan)) return;
    lowest_ = entries_.front().id;
    span_ = static_cast<size_t>(span);
    std::fill_n(direct_.begin(), span_, kNone);
    for (size_t i = 0; i < entries_.size(); ++i)
        direct_[static_cast<size_t>(static_cast<long long>(entries_[i].id) - lowest_)] = static_cast<std::uint16_t>(i);
}

const ItemIdIndex::Entry* ItemIdIndex::Search(int id) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const Entry& e, int wanted) { return e.id < wanted; });
    return it != entries_.end() && it->id == id ? &*it : nullptr;
}
