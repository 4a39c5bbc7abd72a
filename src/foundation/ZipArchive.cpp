#include "foundation/ZipArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr std::size_t kNameBufferBytes = 512;
constexpr std::size_t kCopyBufferBytes = 8192;
constexpr const char* kSeparators = "/\\";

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

bool copyEntry(unzFile zip, const std::string& name, ZPOS64_T expectedBytes, const std::string& destination) {
    // Only closes a file that has failed already.
    const auto closeFile = [](std::FILE* open) { static_cast<void>(std::fclose(open)); };
    std::unique_ptr<std::FILE, decltype(closeFile)> file(std::fopen(destination.c_str(), "wb"));
    if (!file) return failToWrite(destination);

    std::array<char, kCopyBufferBytes> buffer{};
    ZPOS64_T copiedBytes = 0;
    while (const int count = unzReadCurrentFile(zip, buffer.data(), buffer.size())) {
        if (count < 0) return failToRead(name, count);
        if (std::fwrite(buffer.data(), count, 1, file.get()) != 1) return failToWrite(destination);
        copiedBytes += count;
    }
    if (std::fclose(file.release()) != 0) return failToWrite(destination);
    // Closing checks the checksum, but only of an entry that was as long as it claimed.
    if (copiedBytes != expectedBytes) return failToRead(name, UNZ_BADZIPFILE);
    const int status = unzCloseCurrentFile(zip);
    return status == UNZ_OK || failToRead(name, status);
}

bool extractEntry(unzFile zip, const std::string& zipPath, const std::string& root) {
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
    return copyEntry(zip, name, info.uncompressed_size, destination);
}

bool extractAll(const std::string& zipPath, const std::string& root) {
    // Closing the archive also closes an entry that is still open.
    const std::unique_ptr<void, decltype(&unzClose)> zip(unzOpen64(zipPath.c_str()), unzClose);
    if (!zip) return isEmptyArchive(zipPath) || fail("can not open downloaded zip file {}", zipPath);
    unz_global_info64 info{};
    if (unzGetGlobalInfo64(zip.get(), &info) != UNZ_OK)
        return fail("can not read file global info of {}", zipPath);

    for (ZPOS64_T entry = 0; entry < info.number_entry; ++entry) {
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK)
            return fail("can not read next file for decompressing");
        if (!extractEntry(zip.get(), zipPath, root)) return false;
    }
    return true;
}

}  // namespace

std::string ZipArchive::basename(const std::string& path) const {
    return path.substr(0, path.find_last_of(kSeparators));
}

bool ZipArchive::decompress(const std::string& zipPath) const {
    const std::size_t separator = zipPath.find_last_of(kSeparators);
    if (separator == std::string::npos) return fail("no root path specified for zip file {}", zipPath);
    if (!extractAll(zipPath, zipPath.substr(0, separator + 1))) return false;
    removePath(zipPath);
    return true;
}

}  // namespace vaultlark
