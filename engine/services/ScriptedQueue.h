#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// The outcomes a scripted stand-in hands out, in the order they were queued. When none is left it
// answers with its fallback if it has one; without one, running out is a test fault and throws.
template <typename T>
class ScriptedQueue {
public:
    explicit ScriptedQueue(std::string what) : what_(std::move(what)) {}

    void Push(T value) { values_.push_back(std::move(value)); }
    std::size_t Remaining() const { return values_.size(); }
    // What is answered once the queue is empty (none: throw).
    void SetFallback(std::optional<T> fallback) { fallback_ = std::move(fallback); }

    T Next() {
        if (values_.empty()) {
            if (fallback_) return *fallback_;
            throw std::logic_error(what_ + " ran out of scripted outcomes");
        }
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

private:
    std::string what_;
    std::deque<T> values_;
    std::optional<T> fallback_;
};

}  // namespace engine
