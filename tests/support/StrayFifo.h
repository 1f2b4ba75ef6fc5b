#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

// A FIFO standing where the client expects a file. An open that waits for the FIFO's far end would
// hang the test for good; should the test not be done with the FIFO within a generous bound, the
// far end is opened once so that a waiting open goes on (and the test fails on `Rescued`).
class StrayFifo {
public:
    explicit StrayFifo(std::string path) : path_(std::move(path)) {
        if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo " + path_ + " failed");
        watcher_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (done_.wait_for(lock, std::chrono::seconds(60), [this] { return finished_; })) return;
            rescued_ = true;
            // Read and write at once: whichever end the waiting open asked for now has a partner.
            int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        });
    }
    ~StrayFifo() { Finish(); }
    StrayFifo(const StrayFifo&) = delete;
    StrayFifo& operator=(const StrayFifo&) = delete;

    // The test is done with the FIFO; true when something had waited on it.
    bool Rescued() {
        Finish();
        return rescued_;
    }

    const std::string& path() const { return path_; }

private:
    void Finish() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        if (watcher_.joinable()) watcher_.join();
    }

    std::string path_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    bool rescued_ = false;
    std::thread watcher_;
};
