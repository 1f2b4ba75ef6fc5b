#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/ConfigRefs.h"

// The item definitions by id, for readers that look up many records in one pass: the first and the
// last definition with each id, as a linear search of the list would find them.
class ItemIdIndex {
public:
    explicit ItemIdIndex(const std::vector<ItemDataRef>& items);

    // No definitions at all: readers then never read an id.
    bool empty() const { return entries_.empty(); }
    const ItemDataRef* First(int id) const {
        const Entry* e = Find(id);
        return e ? &items_[e->first] : nullptr;
    }
    const ItemDataRef* Last(int id) const {
        const Entry* e = Find(id);
        return e ? &items_[e->last] : nullptr;
    }

private:
    struct Entry {
        int id;
        std::uint32_t first;
        std::uint32_t last;
    };
    const Entry* Find(int id) const {
        if (span_ == 0) return Search(id);
        const long long slot = static_cast<long long>(id) - lowest_;
        if (slot < 0 || slot >= static_cast<long long>(span_)) return nullptr;
        const std::uint16_t at = direct_[static_cast<size_t>(slot)];
        return at == kNone ? nullptr : &entries_[at];
    }
    const Entry* Search(int id) const;

    const std::vector<ItemDataRef>& items_;
    std::vector<Entry> entries_;  // by id
    // Ids usually lie close together: then a table from id - lowest to entry answers at once. It is
    // kept inline so that building an index for one read allocates next to nothing.
    static constexpr std::uint16_t kNone = 0xFFFF;
    static constexpr size_t kDirectSpan = 2048;
    int lowest_ = 0;
    size_t span_ = 0;  // 0: no table, search `entries_`
    std::array<std::uint16_t, kDirectSpan> direct_;
};
