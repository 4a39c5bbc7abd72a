#include "foundation/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>

#include "stage/services/Files.h"
#include "stage/services/Log.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {
namespace {

constexpr std::size_t kNameBufferBytes = 512;
constexpr std::size_t kCopyBufferBytes = 8192;
constexpr const char* kSeparators = "/\\";
// Left free for the settings store, whose flushes need a few pages each.
constexpr std::uint64_t kSpareDiskBytes = std::uint64_t{1} * 1024 * 1024;

// What is left of the bytes that one archive may unpack to.
struct Budget {
    std::uint64_t bytes;
    bool isSpent = false;

    bool take(std::uint64_t count) {
        isSpent = count > bytes;
        if (!isSpent) bytes -= count;
        return !isSpent;
    }
};

template <class... Args>
bool fail(fmt::format_string<Args...> format, Args&&... args) {
    logFault("ResPackManager : {}", fmt::format(format, std::forward<Args>(args)...));
    return false;
}

// Takes the error number before anything else can change it.
bool failToWrite(const std::string& destination) {
    const int error = errno;
    return fail("can not create decompress destination file {} (errno: {})", destination, error);
}

bool failToRead(const std::string& name, int code) {
    return fail("can not read zip file {}, error code is {}", name, code);
}

// A zip without entries is a lone end record with every count at zero, which minizip refuses to open.
bool isEmptyArchive(const std::string& path) {
    constexpr std::size_t kBytesBeforeComment = 20;
    std::string expected = "PK\x05\x06";
    expected.resize(kBytesBeforeComment);
    std::string start(kBytesBeforeComment, '\0');
    return std::ifstream(path, std::ios::binary).read(start.data(), kBytesBeforeComment) && start == expected;
}

bool staysInsideRoot(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return !name.starts_with('/') && ("/" + name + "/").find("/../") == std::string::npos;
}

bool isSameFile(const std::string& first, const std::string& second) {
    std::error_code ignored;
    return std::filesystem::equivalent(first, second, ignored);
}

bool failToFit(const std::string& zipPath, Budget& budget) {
    budget.isSpent = true;
    return fail("{} would unpack to more than the {} bytes that it may take", zipPath, budget.bytes);
}

// Goes through the directory alone, so that a refused archive has written nothing.
bool declaresWhatFits(unzFile zip, ZPOS64_T entries, const std::string& zipPath, Budget& budget) {
    Budget declared = budget;
    for (ZPOS64_T entry = 0; entry < entries; ++entry) {
        unz_file_info64 info{};
        if (entry > 0 && unzGoToNextFile(zip) != UNZ_OK)
            return fail("can not read next file for decompressing");
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            return fail("can not read compressed file info");
        if (!declared.take(info.uncompressed_size)) return failToFit(zipPath, budget);
    }
    return entries == 0 || unzGoToFirstFile(zip) == UNZ_OK || fail("can not read compressed file info");
}

// Written where nothing stands at its name, and then given the entry's name, in place of whatever had it.
bool copyEntry(unzFile zip, const std::string& name, ZPOS64_T expectedBytes, const std::string& destination,
               Budget& budget) {
    PendingFile file(destination);
    if (!file.fault().empty()) return failToWrite(destination);
    std::array<char, kCopyBufferBytes> buffer{};
    ZPOS64_T copiedBytes = 0;
    while (const int count = unzReadCurrentFile(zip, buffer.data(), buffer.size())) {
        if (count < 0) return failToRead(name, count);
        // The directory's sizes were checked, but the data may not keep to them.
        if (!budget.take(count)) return fail("{} unpacks to more than it claims", name);
        if (!file.append({buffer.data(), static_cast<std::size_t>(count)})) return failToWrite(destination);
        copiedBytes += count;
    }
    // Closing checks the checksum, but only of an entry that was as long as it claimed.
    if (copiedBytes != expectedBytes) return failToRead(name, UNZ_BADZIPFILE);
    const int status = unzCloseCurrentFile(zip);
    if (status != UNZ_OK) return failToRead(name, status);
    return file.publish() || failToWrite(destination);
}

bool extractEntry(unzFile zip, const std::string& zipPath, const std::string& root, Budget& budget) {
    unz_file_info64 info{};
    std::array<char, kNameBufferBytes> buffer{};
    if (unzGetCurrentFileInfo64(zip, &info, buffer.data(), buffer.size() - 1, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return fail("can not read compressed file info");
    }
    const std::string name = buffer.data();
    const std::string destination = root + name;
    // A name that was cut short, by the buffer or by a zero byte, would be another file's.
    if (name.size() != info.size_filename || !staysInsideRoot(name))
        return fail("can not extract file {}", name);
    if (!createFolders(ZipArchive().basename(destination) + "/"))
        return fail("can not create directory {}", destination);
    if (name.ends_with('/')) return true;
    if (isSameFile(destination, zipPath) || unzOpenCurrentFile(zip) != UNZ_OK)
        return fail("can not extract file {}", name);
    return copyEntry(zip, name, info.uncompressed_size, destination, budget);
}

bool extractAll(const std::string& zipPath, const std::string& root, Budget& budget) {
    // Closing the archive also closes an entry that is still open.
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(zipPath.c_str()), unzClose);
    if (!zip) return isEmptyArchive(zipPath) || fail("can not open downloaded zip file {}", zipPath);
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(zip.get(), &info) != UNZ_OK)
        return fail("can not read file global info of {}", zipPath);
    if (!declaresWhatFits(zip.get(), info.number_entry, zipPath, budget)) return false;

    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK)
            return fail("can not read next file for decompressing");
        if (!extractEntry(zip.get(), zipPath, root, budget)) return false;
    }
    return true;
}

std::uint64_t freeBytesBelow(const std::string& folder) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(folder, error);
    return error || space.available < kSpareDiskBytes ? 0 : space.available - kSpareDiskBytes;
}

}  // namespace

ZipArchive::ZipArchive(std::uint64_t maxUnpackedBytes) : maxUnpackedBytes_(maxUnpackedBytes) {}

std::string ZipArchive::basename(const std::string& path) const {
    return path.substr(0, path.find_last_of(kSeparators));
}

bool ZipArchive::decompress(const std::string& zipPath) {
    wasTooLarge_ = false;
    const std::size_t separator = zipPath.find_last_of(kSeparators);
    if (separator == std::string::npos) return fail("no root path specified for zip file {}", zipPath);
    const std::string root = zipPath.substr(0, separator + 1);
    Budget budget{std::min(maxUnpackedBytes_, freeBytesBelow(root))};
    const bool unpacked = extractAll(zipPath, root, budget);
    wasTooLarge_ = budget.isSpent;
    if (!unpacked) return false;
    removePath(zipPath);
    return true;
}

}  // namespace vaultlark
