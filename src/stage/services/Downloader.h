// Fetches one file over HTTPS on a thread of its own. Destroying it cancels the download.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vaultlark {

class Downloader {
public:
    // Called on the downloader's thread, and never once its destructor has returned.
    struct Callbacks {
        std::function<void(std::int64_t received, std::int64_t expected)> progress;
        std::function<void()> success;
        std::function<void(const std::string& reason)> error;
    };

    Downloader(std::string url, std::string storagePath, Callbacks callbacks);
    ~Downloader();
};

}  // namespace vaultlark
