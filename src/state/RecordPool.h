#pragma once

#include <sys/single_threaded.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// The records one read of a list makes (stacks, buffs, counters, craft orders) carved from a few
// blocks instead of one heap allocation each. Every record is still its own shared record, shared
// by identity: its own count, weak handles, free to outlive the read and to move to another list.
// A block goes back to the heap once its last record and the last weak handle to one are gone (on
// whatever thread drops them), so a record that lives on keeps at most one block alive.
//
// Making records is for the thread that reads; releasing them is safe from any thread.
class RecordPool {
public:
    // `expectedBytes` (what the read is about to make, see BytesFor) sizes the blocks, so that a
    // short list takes a small block.
    explicit RecordPool(std::size_t expectedBytes) : expected_(expectedBytes) {}
    ~RecordPool() { Leave(); }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // About what one record of type T takes in a block, with its shared count.
    template <typename T>
    static constexpr std::size_t BytesFor() {
        return Round(sizeof(T) + kCountBytes);
    }

    // Without arguments a record is made as `T t;` makes it, which for a record (every member has
    // its initializer) is complete: value-initialising would first clear it all for nothing.
    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        static_assert(std::is_class_v<T>, "records only");
        static_assert(alignof(T) <= kAlign, "a record that needs more than the usual alignment");
        const Allocator<T> allocator(Room(BytesFor<T>()));
        if constexpr (sizeof...(Args) == 0)
            return std::allocate_shared_for_overwrite<T>(allocator);
        else
            return std::allocate_shared<T>(allocator, std::forward<Args>(args)...);
    }

    // Blocks not yet given back to the heap, in the whole process.
    static long LiveBlocks();

private:
    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    // A shared count takes its counters, a table pointer and the allocator, beside the record.
    static constexpr std::size_t kCountBytes = 4 * sizeof(void*);
    static constexpr std::size_t Round(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }

    // Every allocation made with a block's allocator holds one reference on the block, also one
    // that had to come from the heap, so the block outlives everything that may still name it.
    // While the pool carves from a block it holds kHeld references more and counts its allocations
    // in `carved` without atomics; leaving the block trades the two for what the records hold.
    struct alignas(kAlign) Block {
        static constexpr std::int64_t kHeld = std::int64_t{1} << 62;

        explicit Block(std::size_t bytes) : capacity(bytes) {}
        unsigned char* Data() { return reinterpret_cast<unsigned char*>(this + 1); }
        bool Holds(const void* p) {
            const auto at = reinterpret_cast<std::uintptr_t>(p);
            const auto first = reinterpret_cast<std::uintptr_t>(Data());
            return at >= first && at < first + capacity;
        }
        void Release(std::int64_t references) {
            std::int64_t left;
            if (__libc_single_threaded) {
                // No other thread to race with (the shared counts themselves go plain then too).
                left = refs.load(std::memory_order_relaxed) - references;
                refs.store(left, std::memory_order_relaxed);
            } else {
                left = refs.fetch_sub(references, std::memory_order_acq_rel) - references;
            }
            if (left == 0) Free(this);
        }

        std::atomic<std::int64_t> refs{kHeld};
        const std::size_t capacity;
        // The rest is the reading thread's alone.
        std::size_t used = 0;
        std::int64_t carved = 0;
        bool open = true;
    };

    // Carves from the block it was made with; what does not fit there comes from the heap.
    template <typename T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(Block* b) : block(b) {}
        template <typename U>
        Allocator(const Allocator<U>& other) : block(other.block) {}
        T* allocate(std::size_t n) { return static_cast<T*>(Carve(block, n * sizeof(T))); }
        void deallocate(T* p, std::size_t) {
            if (!block->Holds(p)) ::operator delete(p);
            block->Release(1);
        }
        template <typename U>
        bool operator==(const Allocator<U>& other) const { return block == other.block; }
        Block* block;
    };

    // The current block, with at least `bytes` free (a new block when it has not).
    Block* Room(std::size_t bytes) {
        if (block_ && block_->capacity - block_->used >= bytes) return block_;
        return NewBlock(bytes);
    }
    static void* Carve(Block* block, std::size_t bytes) {
        const std::size_t rounded = Round(bytes);
        if (!block->open || block->capacity - block->used < rounded) return CarveElsewhere(block, bytes);
        ++block->carved;
        void* p = block->Data() + block->used;
        block->used += rounded;
        return p;
    }
    static void* CarveElsewhere(Block* block, std::size_t bytes);
    Block* NewBlock(std::size_t bytes);
    // The pool is done with the current block: from now on its records alone keep it.
    void Leave();
    static void Free(Block* block);

    std::size_t expected_;
    Block* block_ = nullptr;
};
