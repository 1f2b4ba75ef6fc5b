#include "state/RecordPool.h"

#include <algorithm>
#include <new>

namespace {

// Large enough that a list of a few hundred records takes a handful of blocks, small enough that
// a record kept from a long-gone read holds little.
constexpr std::size_t kMaxBlockBytes = 4096;
// Blocks made once the expected size is used up (the estimate was short).
constexpr std::size_t kMinBlockBytes = 512;

std::atomic<long> liveBlocks{0};

}  // namespace

RecordPool::Block* RecordPool::NewBlock(std::size_t bytes) {
    Leave();
    const std::size_t wanted = expected_ > 0 ? expected_ : kMinBlockBytes;
    const std::size_t capacity = std::max(bytes, std::min(wanted, kMaxBlockBytes - sizeof(Block)));
    expected_ -= std::min(expected_, capacity);
    void* raw = ::operator new(sizeof(Block) + capacity);
    block_ = new (raw) Block(capacity);
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
    return block_;
}

void RecordPool::Leave() {
    if (!block_) return;
    Block* block = block_;
    block_ = nullptr;
    block->open = false;
    block->Release(Block::kHeld - block->carved);
}

void* RecordPool::CarveElsewhere(Block* block, std::size_t bytes) {
    if (block->open) {
        ++block->carved;
    } else {
        // Not the read's own allocation (the pool has moved on): counted by the block itself.
        block->refs.fetch_add(1, std::memory_order_relaxed);
    }
    return ::operator new(bytes);
}

void RecordPool::Free(Block* block) {
    block->~Block();
    ::operator delete(static_cast<void*>(block));
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
}

long RecordPool::LiveBlocks() { return liveBlocks.load(std::memory_order_relaxed); }
