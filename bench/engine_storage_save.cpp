// What `Save` costs the calling thread (the frame) with 50 keys: the copy handed to the writer.
// The SQLite commit runs meanwhile on the writer thread.
#include <benchmark/benchmark.h>

#include "engine/services/Log.h"
#include "engine/storage/Preferences.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bench-prefs-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Shaped like the local save: counters and settings, a few floats, list texts of some length.
void Fill(engine::Preferences& p) {
    for (int i = 0; i < 30; ++i) p.SetInt("local_data_int_" + std::to_string(i), i * 37);
    for (int i = 0; i < 5; ++i) p.SetFloat("local_data_pos_" + std::to_string(i), 12.5f * static_cast<float>(i));
    for (int i = 0; i < 15; ++i) {
        std::string list;
        for (int j = 0; j < 8 + i * 2; ++j) list += std::to_string(1000 + j) + ":100:" + std::to_string(j) + ",";
        p.SetString("local_data_list_" + std::to_string(i), list);
    }
}

// Back to back: the writer is always busy, each Save replaces the snapshot still waiting.
void BM_Save50Keys(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    BenchDir dir;
    engine::Preferences p(dir.path());
    Fill(p);
    int n = 0;
    for (auto _ : state) {
        p.SetInt("local_data_int_0", ++n);  // each save carries a change
        p.Save();
    }
    p.Close();  // after the timed loop
}
BENCHMARK(BM_Save50Keys)->Unit(benchmark::kMicrosecond);

// At a game's pace: one save per 2 ms frame, so the writer has finished and sleeps when Save
// wakes it. Only the Save call is timed.
void BM_Save50KeysEachFrame(benchmark::State& state) {
    engine::Log::SetLevel(engine::Log::Level::Warn);
    BenchDir dir;
    engine::Preferences p(dir.path());
    Fill(p);
    int n = 0;
    for (auto _ : state) {
        p.SetInt("local_data_int_0", ++n);
        auto start = std::chrono::steady_clock::now();
        p.Save();
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        while (std::chrono::steady_clock::now() < end + std::chrono::milliseconds(2)) {
        }
    }
    p.Close();
}
BENCHMARK(BM_Save50KeysEachFrame)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1000);

}  // namespace

BENCHMARK_MAIN();
