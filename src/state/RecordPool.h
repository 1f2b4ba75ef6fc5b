#pragma once

#include <cstddef>
#include <memory>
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

    template <typename T, typename... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        static_assert(alignof(T) <= kAlign, "a record that needs more than the usual alignment");
        return std::allocate_shared<T>(Allocator<T>(Room(BytesFor<T>())), std::forward<Args>(args)...);
    }

private:
    struct Block;

    static constexpr std::size_t kAlign = alignof(std::max_align_t);
    // A shared count takes its counters, a table pointer and the allocator, beside the record.
    static constexpr std::size_t kCountBytes = 4 * sizeof(void*);
    static constexpr std::size_t Round(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }

    // Carves from the block it was made with; what does not fit there comes from the heap.
    template <typename T>
    struct Allocator {
        using value_type = T;
        explicit Allocator(Block* b) : block(b) {}
        template <typename U>
        Allocator(const Allocator<U>& other) : block(other.block) {}
        T* allocate(std::size_t n) { return static_cast<T*>(Carve(block, n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) { Return(block, p, n * sizeof(T)); }
        template <typename U>
        bool operator==(const Allocator<U>& other) const { return block == other.block; }
        Block* block;
    };

    // The current block, with at least `bytes` free (a new block when it has not).
    Block* Room(std::size_t bytes);
    // The pool is done with the current block: from now on its records alone keep it.
    void Leave();
    static void* Carve(Block* block, std::size_t bytes);
    static void Return(Block* block, void* p, std::size_t bytes);

    std::size_t expected_;
    Block* block_ = nullptr;
};
