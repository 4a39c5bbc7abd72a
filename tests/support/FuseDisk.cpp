#include "support/FuseDisk.h"

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "support/ChildProcess.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::uintmax_t kImageBytes = 64 << 20;
constexpr auto kMountPatience = 10s;

struct Outcome {
    int code = -1;
    std::string output;
};

// What the tool printed, and its exit code: -1 where it could not be run, or a signal ended it.
Outcome run(std::vector<std::string> command) {
    try {
        ChildProcess tool(std::move(command));
        Outcome outcome;
        outcome.output = tool.readAll();
        outcome.code = tool.wait();
        return outcome;
    } catch (const std::runtime_error&) {
        return {};
    }
}

// The server that a mount tool leaves running may keep its standard output open: nothing is read of it, so
// that nothing waits for the server's end.
int runQuietly(std::vector<std::string> command) {
    try {
        return ChildProcess(std::move(command)).wait();
    } catch (const std::runtime_error&) {
        return -1;
    }
}

std::string failure(const std::string& tool, int code) {
    return code < 0 ? tool + " can't be run here: it isn't installed (scripts/setup), or isn't on the PATH"
                    : tool + " failed with exit code " + std::to_string(code);
}

// As /proc/self/mountinfo writes a path: the few characters that would break its fields are escaped.
std::string asMountInfoWrites(const std::string& path) {
    std::string escaped;
    for (const char character : path) {
        switch (character) {
            case ' ': escaped += "\\040"; break;
            case '\t': escaped += "\\011"; break;
            case '\n': escaped += "\\012"; break;
            case '\\': escaped += "\\134"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

bool isMountedAt(const std::string& mountPoint) {
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        // The fifth field is where it is mounted.
        std::string point;
        for (int field = 0; field < 5; ++field) fields >> point;
        if (point == asMountInfoWrites(mountPoint) && line.find(" - fuseblk ") != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace

FuseDisk::FuseDisk(Kind kind, std::string options) : kind_(kind), options_(std::move(options)) {
    if (geteuid() != 0) {
        whyNot_ = "needs root, to put a disk image on a loop device and mount it";
        return;
    }
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        whyNot_ = "this machine has no /dev/fuse, so no disk can be mounted through FUSE";
        return;
    }
    const std::string image = folder_.path("disk.img");
    std::ofstream(image).close();
    fs::resize_file(image, kImageBytes);
    const Outcome attached = run({"losetup", "--find", "--show", image});
    if (attached.code != 0 || !attached.output.starts_with("/dev/")) {
        whyNot_ = failure("losetup", attached.code) + ", so the image has no loop device";
        return;
    }
    device_ = attached.output.substr(0, attached.output.find('\n'));
    const Outcome formatted =
        kind_ == Kind::ExFat
            ? run({"mkfs.exfat", device_})
            // Told the shape of the disk, which it can't tell of a loop device, it doesn't warn.
            : run({"mkntfs", "--force", "--quick", "--quiet", "-s", "512", "-p", "0", "-H", "1", "-S", "1",
                   device_});
    if (formatted.code != 0) {
        whyNot_ = failure(kind_ == Kind::ExFat ? "mkfs.exfat" : "mkntfs", formatted.code);
        return;
    }
    fs::create_directory(folder_.path("disk"));
    mountPoint_ = fs::canonical(folder_.path("disk")).string();
    mount();
}

FuseDisk::~FuseDisk() {
    unmount();
    if (!device_.empty()) run({"losetup", "--detach", device_});
}

std::string FuseDisk::path(std::string_view name) const {
    return mountPoint_ + "/" + std::string(name);
}

bool FuseDisk::remount(std::string options) {
    unmount();
    options_ = std::move(options);
    return mount();
}

bool FuseDisk::mount() {
    const std::string tool = kind_ == Kind::ExFat ? "mount.exfat-fuse" : "ntfs-3g";
    std::vector<std::string> command{tool};
    if (!options_.empty()) command.insert(command.end(), {"-o", options_});
    command.insert(command.end(), {device_, mountPoint_});
    if (const int code = runQuietly(command); code != 0) {
        whyNot_ = failure(tool, code);
        return false;
    }
    const auto end = std::chrono::steady_clock::now() + kMountPatience;
    while (!isMountedAt(mountPoint_) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(10ms);
    isMounted_ = isMountedAt(mountPoint_);
    whyNot_ = isMounted_ ? "" : tool + " said it mounted the disk, but no mount ever showed";
    return isMounted_;
}

// Something of a test's still open on the disk keeps it from being unmounted: it goes from sight at once,
// and away once that is closed.
void FuseDisk::unmount() {
    isMounted_ = false;
    if (mountPoint_.empty() || !isMountedAt(mountPoint_)) return;
    if (umount2(mountPoint_.c_str(), 0) != 0) umount2(mountPoint_.c_str(), MNT_DETACH);
}

}  // namespace vaultlark
