// Fetches one file over HTTPS on a thread of its own. Destroying it cancels the download.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vaultlark {

class Downloader {
public:
    enum class Culprit { Network, Disk };

    // Called on the downloader's thread, and never once its destructor has returned. A callback must not
    // destroy the downloader. `expected` is 0 when the server doesn't say. One of `success` and `error` ends
    // it.
    struct Callbacks {
        std::function<void(std::int64_t received, std::int64_t expected)> progress;
        std::function<void()> success;
        std::function<void(const std::string& reason, Culprit culprit)> error;
    };

    // Plain HTTP is only spoken to this machine. The file appears, in a folder that is made if need be, only
    // when it is whole.
    Downloader(std::string url, std::string storagePath, Callbacks callbacks);
    // Waits for a callback that is running.
    ~Downloader();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace vaultlark
