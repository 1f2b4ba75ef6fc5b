/*
 * Keeps preferences in a map in memory and writes them to the database on a thread of its own. The
 * setters touch only the map; Save copies it and hands the copy to Writer, which commits it
 * against what the file already holds. Two mutexes keep the sides apart: mutex_ guards the map,
 * Writer's own guards the handover, and neither is held during a commit, so a slow disk does not
 * hold up the game. Close makes a last save and joins the thread.
 */
#include "engine/storage/Preferences.h"

#include "engine/services/Log.h"
#include "engine/storage/PrefsDatabase.h"
#include "engine/storage/StorageFiles.h"

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <thread>

namespace engine {

namespace {
// While saves keep coming the writer looks for the next snapshot on its own every kPollInterval,
// so Save need not wake it: waking a sleeping thread is a system call that can cost tens of
// microseconds. After kIdleBeforeSleep without saves it sleeps until woken.
constexpr auto kPollInterval = std::chrono::milliseconds(20);
// At 20 ms a poll, about 100 empty looks pass before the writer sleeps.
constexpr auto kIdleBeforeSleep = std::chrono::seconds(2);
}  // namespace

// The writer thread and what it shares with Preferences. Once the thread runs, db and committed
// belong to it alone; pending, stopping and asleep are touched only under the mutex.
struct Preferences::Writer {
    std::unique_ptr<PrefsDatabase> db;
    PrefMap committed;  // what the file holds

    std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<PrefMap> pending;  // newest snapshot not yet taken
    bool stopping = false;
    bool asleep = false;  // waiting without a time limit: only a notify brings it back
    std::thread thread;

    // Replaces a snapshot the writer has not taken yet. Nothing is lost by that, as each snapshot
    // holds all the values.
    void Hand(std::unique_ptr<PrefMap> snapshot) {
        std::unique_ptr<PrefMap> replaced;  // freed outside the lock
        bool mustWake;
        {
            std::lock_guard lock(mutex);
            replaced = std::move(pending);
            pending = std::move(snapshot);
            // Read under the lock the writer holds while setting it. If it is false, the writer is
            // polling or busy and will check pending again by itself.
            mustWake = asleep;
        }
        if (mustWake) wake.notify_one();
    }

    void Run() {
        // Starting counts as work, so the writer polls for the first two seconds.
        auto lastWork = std::chrono::steady_clock::now();
        for (;;) {
            std::unique_ptr<PrefMap> snapshot;
            {
                std::unique_lock lock(mutex);
                auto ready = [this] { return pending || stopping; };
                while (!ready()) {
                    if (std::chrono::steady_clock::now() - lastWork < kIdleBeforeSleep) {
                        // Releases the lock while waiting; after a timeout the loop decides again
                        // between polling and sleeping.
                        wake.wait_for(lock, kPollInterval, ready);
                    } else {
                        asleep = true;
                        wake.wait(lock, ready);
                        asleep = false;
                    }
                }
                // Awake with nothing pending means stopping. A snapshot handed over before the
                // stop is committed first, and the next round ends the thread.
                if (!pending) return;
                snapshot = std::move(pending);
            }
            // On failure `committed` stays as the file is, so the next snapshot writes it all.
            if (db->Commit(committed, *snapshot)) committed = std::move(*snapshot);
            lastWork = std::chrono::steady_clock::now();
        }
    }

    // Notifies whether or not the writer is asleep, then waits for it. To be called once: the
    // thread can be joined only once.
    void Stop() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
    }
};

Preferences::Preferences() = default;

Preferences::Preferences(const std::string& dataDir) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    auto writer = std::make_unique<Writer>();
    writer->db = PrefsDatabase::Open(dataDir + "/" + kPrefsFileName, writer->committed);
    // Without a database writer_ stays null, and the store works in memory only.
    if (!writer->db) return;
    values_ = writer->committed;
    writer_ = std::move(writer);
    // Started last, when db and committed are filled in. The thread holds a plain pointer to the
    // Writer, so Close joins it before freeing the Writer.
    writer_->thread = std::thread([w = writer_.get()] { w->Run(); });
}

Preferences::~Preferences() { Close(); }

void Preferences::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, PrefValue{value});
}

void Preferences::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, PrefValue{value});
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    values_.insert_or_assign(key, PrefValue{value});
}

template <typename T>
T Preferences::Read(const std::string& key, const T& defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // get_if gives null when the key holds another type: a key set with SetInt reads as the
    // default through GetFloat, with no conversion.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return Read(key, defaultValue); }

float Preferences::GetFloat(const std::string& key, float defaultValue) const { return Read(key, defaultValue); }

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return Read(key, defaultValue);
}

bool Preferences::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void Preferences::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
}

void Preferences::Save() {
    if (!writer_) {
        // Warns once, and only after Close; a store that never had a file ignores Save silently.
        if (closed_ && !warnedAfterClose_) {
            Log::Warn("preferences: saved after the store was closed; these changes are not written");
            warnedAfterClose_ = true;
        }
        return;
    }
    // Allocated before locking; the values are copied under mutex_ so the snapshot is one
    // consistent state.
    auto snapshot = std::make_unique<PrefMap>();
    {
        std::lock_guard lock(mutex_);
        *snapshot = values_;
    }
    writer_->Hand(std::move(snapshot));
}

// Does nothing the second time, so the destructor may follow an explicit Close. Save must come
// before Stop, since the writer drains the last snapshot before it ends.
void Preferences::Close() {
    if (!writer_) return;
    Save();
    writer_->Stop();
    writer_.reset();
    closed_ = true;
}

// Returns copies, so the list stays valid while other threads change the store.
std::vector<PrefEntry> Preferences::List() const {
    std::lock_guard lock(mutex_);
    std::vector<PrefEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back(PrefEntry{key, value});
    return entries;
}

}  // namespace engine
