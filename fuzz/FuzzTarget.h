#pragma once

// What every target shares: the entry point libFuzzer calls (and the replay main calls for each
// corpus file), and small helpers to take an input apart.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// "head\nrest" as {"head", "rest"}; without a newline the whole text is the head.
std::pair<std::string_view, std::string_view> FirstLine(std::string_view text);

// Log lines are still formatted at every level, but go nowhere: the fuzzer's own output stays
// readable and runs are not slowed by the terminal.
void QuietLog();

// Moves the process into a network namespace of its own, with no interface up, so that addresses
// an input names are never contacted. Called before the first thread that may connect starts;
// fails the run when the system allows no such namespace.
void OwnNetwork();

// A property of the code under test does not hold: prints what and aborts, which the fuzzer
// reports as a crash and the replay as a failed test.
[[noreturn]] void Fail(std::string_view what, std::string_view detail = {});

}  // namespace fuzz
