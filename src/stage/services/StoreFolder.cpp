#include "stage/services/StoreFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

const std::vector<std::string> kCompanionEndings{"-wal", "-shm", "-journal"};

std::optional<struct stat> linkStatus(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return std::nullopt;
    return status;
}

bool isSameEntry(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Free, or already the same entry as `from`, as a repair that was cut short leaves it.
bool canTake(const std::string& name, const std::optional<struct stat>& from) {
    const auto there = linkStatus(name);
    if (!there) return errno == ENOENT;
    return from && isSameEntry(*there, *from);
}

std::string nameWith(const std::string& database, const std::string& ending, int number) {
    return number == 1 ? database + ending : fmt::format("{}{}-{}", database, ending, number);
}

// Every name with that ending that stands in the folder, with its number, in order. Numbers are given one
// after another, so none lies far past a gap.
std::vector<std::pair<int, std::string>> keptNames(const std::string& database, const std::string& ending) {
    constexpr int kWidestGap = 64;
    std::vector<std::pair<int, std::string>> names;
    for (int number = 1; number <= (names.empty() ? 0 : names.back().first) + kWidestGap; ++number) {
        std::string name = nameWith(database, ending, number);
        if (linkStatus(name)) names.emplace_back(number, std::move(name));
    }
    return names;
}

// A second name for the entry, or where the file system has none, the entry renamed. False, logged, when
// neither.
bool giveName(const std::string& from, const std::string& to) {
    const auto fromStatus = linkStatus(from);
    const auto toStatus = linkStatus(to);
    if (fromStatus && toStatus && isSameEntry(*fromStatus, *toStatus)) return true;
    if (fromStatus && !S_ISDIR(fromStatus->st_mode) && link(from.c_str(), to.c_str()) == 0) return true;
    if (rename(from.c_str(), to.c_str()) == 0) return true;
    logFault("{}: can't be kept aside as {}: {}", from, to, std::strerror(errno));
    return false;
}

bool removeName(const std::string& path) {
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    logFault("{}: can't be removed: {}", path, std::strerror(errno));
    return false;
}

}  // namespace

FolderEntry entryAt(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        const bool isMissing = errno == ENOENT || errno == ENOTDIR;
        return {.kind = isMissing ? FolderEntry::Kind::Missing : FolderEntry::Kind::Unknown, .error = errno};
    }
    return {.kind = S_ISREG(status.st_mode) ? FolderEntry::Kind::File : FolderEntry::Kind::Other,
            .identity = FileIdentity{status.st_dev, status.st_ino}};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    return entryAt(path).identity;
}

bool hasMoved(const std::string& path, const FileIdentity& known) {
    const FolderEntry entry = entryAt(path);
    if (entry.kind == FolderEntry::Kind::Unknown) return false;
    return entry.identity != known;
}

std::vector<std::string> companionsOf(const std::string& database) {
    std::vector<std::string> paths(kCompanionEndings.size());
    std::ranges::transform(kCompanionEndings, paths.begin(),
                           [&](const auto& ending) { return database + ending; });
    return paths;
}

std::vector<std::string> filesKeptAside(const std::string& database, const std::string& ending) {
    std::vector<std::string> files;
    for (const auto& [number, name] : keptNames(database, ending)) {
        const auto status = linkStatus(name);
        if (status && S_ISREG(status->st_mode)) files.push_back(name);
    }
    std::ranges::reverse(files);
    return files;
}

std::optional<std::string> keptNameOf(const std::string& database) {
    const auto status = linkStatus(database);
    for (const char* ending : {kDamagedEnding, kForeignEnding}) {
        for (const auto& [number, name] : keptNames(database, ending)) {
            const auto kept = linkStatus(name);
            if (status && kept && isSameEntry(*status, *kept)) return name;
        }
    }
    return std::nullopt;
}

std::optional<std::string> moveAside(const std::string& database, const std::string& ending,
                                     const std::optional<FileIdentity>& gamesLog) {
    std::vector<std::string> companions;
    for (const std::string& companion : kCompanionEndings) {
        const std::string path = database + companion;
        const FolderEntry entry = entryAt(path);
        const bool isGamesLog = gamesLog && entry.identity == gamesLog;
        if (linkStatus(path) && !isGamesLog) companions.push_back(companion);
    }
    const auto fileStatus = linkStatus(database);
    std::string aside = keptNameOf(database).value_or("");
    const auto names = keptNames(database, ending);
    for (int number = names.empty() ? 1 : names.back().first + 1; aside.empty(); ++number) {
        const std::string name = nameWith(database, ending, number);
        const bool isFree =
            canTake(name, fileStatus) && std::ranges::all_of(companions, [&](const auto& companion) {
                return canTake(name + companion, linkStatus(database + companion));
            });
        if (isFree) aside = name;
    }
    // As long as the file is at its place with all beside it, whatever is kept aside is whole.
    const auto givesName = [&](const std::string& ending) {
        return giveName(database + ending, aside + ending);
    };
    if (!std::ranges::all_of(companions, givesName) || !givesName("")) return std::nullopt;
    for (const std::string& companion : companions) {
        if (!removeName(database + companion)) return std::nullopt;
    }
    return aside;
}

bool removeCompanions(const std::string& database) {
    return std::ranges::all_of(companionsOf(database), removeName);
}

}  // namespace vaultlark
