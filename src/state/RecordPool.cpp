#include "state/RecordPool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <new>

namespace {

// Large enough that a list of a few hundred records takes a handful of blocks, small enough that
// a record kept from a long-gone read holds little.
constexpr std::size_t kMaxBlockBytes = 4096;
// Blocks made once the expected size is used up (the estimate was short).
constexpr std::size_t kMinBlockBytes = 512;

}  // namespace

// Every allocation made with a block's allocator holds one reference on the block, also one that
// had to come from the heap, so the block outlives everything that may still name it. While the
// pool carves from a block it holds kHeld references more and counts its allocations in `carved`
// without atomics; leaving the block trades the two for what the records hold.
struct RecordPool::Block {
    static constexpr std::int64_t kHeld = std::int64_t{1} << 62;

    explicit Block(std::size_t bytes) : capacity(bytes) {}
    unsigned char* Data() { return reinterpret_cast<unsigned char*>(this) + kHeader; }
    bool Holds(const void* p) {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        const auto first = reinterpret_cast<std::uintptr_t>(Data());
        return at >= first && at < first + capacity;
    }
    void Release(std::int64_t references) {
        if (refs.fetch_sub(references, std::memory_order_acq_rel) != references) return;
        this->~Block();
        ::operator delete(static_cast<void*>(this));
    }

    static const std::size_t kHeader;

    std::atomic<std::int64_t> refs{kHeld};
    const std::size_t capacity;
    // The rest is the reading thread's alone.
    std::size_t used = 0;
    std::int64_t carved = 0;
    bool open = true;
};

const std::size_t RecordPool::Block::kHeader = RecordPool::Round(sizeof(RecordPool::Block));

RecordPool::Block* RecordPool::Room(std::size_t bytes) {
    if (block_ && block_->capacity - block_->used >= bytes) return block_;
    Leave();
    const std::size_t wanted = expected_ > 0 ? expected_ : kMinBlockBytes;
    const std::size_t capacity = std::max(bytes, std::min(wanted, kMaxBlockBytes - Block::kHeader));
    expected_ -= std::min(expected_, capacity);
    void* raw = ::operator new(Block::kHeader + capacity);
    block_ = new (raw) Block(capacity);
    return block_;
}

void RecordPool::Leave() {
    if (!block_) return;
    Block* block = block_;
    block_ = nullptr;
    block->open = false;
    block->Release(Block::kHeld - block->carved);
}

void* RecordPool::Carve(Block* block, std::size_t bytes) {
    if (!block->open) {
        // Not the read's own allocation (the pool has moved on): a plain one, still counted.
        block->refs.fetch_add(1, std::memory_order_relaxed);
        return ::operator new(bytes);
    }
    ++block->carved;
    const std::size_t rounded = Round(bytes);
    if (block->capacity - block->used < rounded) return ::operator new(bytes);
    void* p = block->Data() + block->used;
    block->used += rounded;
    return p;
}

void RecordPool::Return(Block* block, void* p, std::size_t) {
    if (!block->Holds(p)) ::operator delete(p);
    block->Release(1);
}
