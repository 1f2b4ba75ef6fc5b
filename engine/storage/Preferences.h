#pragma once

#include "engine/storage/PrefEntry.h"
#include "engine/storage/PrefValue.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Typed preferences by key. Set and Get work on memory; `Save` hands a copy to a writer thread
// that commits it to prefs.sqlite in one transaction (the newest copy wins when saves come faster
// than the disk). A key takes the type it was last set with; reading it as another type gives the
// default. Set/Get are safe from any thread; Save and Close belong to one thread (the main loop).
class Preferences {
public:
    // A store in memory only: nothing is read or written.
    Preferences();
    // The store of `dataDir`/prefs.sqlite; never fails (an unusable file leaves a fresh store).
    explicit Preferences(const std::string& dataDir);
    // Flushes, as Close does.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Cheap on the calling thread: copies the values and wakes the writer.
    void Save();
    // Writes the current values (saved or not), waits for the writer and stops it. Later changes
    // stay in memory only.
    void Close();

    // Every key, in key order, with its type and value.
    std::vector<PrefEntry> List() const;
    // Whether a file backs this store (false in memory, after Close, or when no file was usable).
    bool Persistent() const { return writer_ != nullptr; }

private:
    struct Writer;

    template <typename T>
    T Read(const std::string& key, const T& defaultValue) const;

    mutable std::mutex mutex_;
    PrefMap values_;
    std::unique_ptr<Writer> writer_;
    bool closed_ = false;
    bool warnedAfterClose_ = false;
};

}  // namespace engine
