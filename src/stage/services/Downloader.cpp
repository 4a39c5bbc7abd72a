#include "stage/services/Downloader.h"

#include <filesystem>
#include <thread>

#include "stage/services/Context.h"
#include "stage/services/HttpClient.h"
#include "stage/services/Log.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {
namespace {

struct Fault {
    std::string reason;
    Downloader::Culprit culprit;
};

// Returns why it failed, if it did. By then nothing of a failed download is left on the disk.
std::optional<Fault> fetchToFile(HttpRequest request, const std::string& path,
                                 const Downloader::Callbacks& callbacks, const std::stop_token& stop) {
    // Making the file reports a folder that can't be made.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    PendingFile file(path);
    std::int64_t received = 0;
    request.receive = [&](std::string_view bytes, std::int64_t expected) {
        if (stop.stop_requested() || !file.append(bytes)) return false;
        received += std::ssize(bytes);
        if (callbacks.progress) callbacks.progress(received, expected);
        return true;
    };
    const auto fault = httpGet(request, stop);
    if (!fault && file.publish()) return std::nullopt;
    if (!file.fault().empty()) return Fault{file.fault(), Downloader::Culprit::Disk};
    return Fault{*fault, Downloader::Culprit::Network};
}

void download(const std::stop_token& stop, const HttpRequest& request, const std::string& path,
              const Downloader::Callbacks& callbacks) {
    const auto fault = fetchToFile(request, path, callbacks, stop);
    if (stop.stop_requested()) return;
    // The address is left out of the log: it may hold a password.
    if (fault) logFault("{}: the download failed: {}", path, fault->reason);
    if (fault && callbacks.error) callbacks.error(fault->reason, fault->culprit);
    if (!fault && callbacks.success) callbacks.success();
}

}  // namespace

// The callbacks are kept here so that what they hold is released on the thread that made the downloader.
struct Downloader::Worker {
    Callbacks callbacks;
    std::jthread thread;
};

Downloader::Downloader(std::string url, std::string storagePath, Callbacks callbacks)
    : worker_(std::make_unique<Worker>()) {
    const ContextOptions& options = contextOptions();
    HttpRequest request{std::move(url), options.certificateFile, options.downloadStallSeconds, {}};
    worker_->callbacks = std::move(callbacks);
    worker_->thread =
        std::jthread(download, std::move(request), std::move(storagePath), std::cref(worker_->callbacks));
}

Downloader::~Downloader() = default;

}  // namespace vaultlark
