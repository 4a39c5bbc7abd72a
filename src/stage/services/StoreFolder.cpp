#include "stage/services/StoreFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "stage/services/Log.h"

namespace vaultlark {
namespace {

const std::vector<std::string> kCompanionEndings = companionsOf("");

std::optional<struct stat> linkStatus(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

bool isSameEntry(const std::optional<struct stat>& first, const std::optional<struct stat>& second) {
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

std::string nameWith(const std::string& database, const std::string& ending, int number) {
    return number == 1 ? database + ending : fmt::format("{}{}-{}", database, ending, number);
}

// The number of a name that the game gives: 1 for "<kept>", and N from 2 on for "<kept>-N", in plain digits.
std::optional<int> numberIn(const std::string& name, const std::string& kept) {
    int number = 1;
    std::from_chars(name.data() + std::min(name.size(), kept.size() + 1), name.data() + name.size(), number);
    const bool isGiven = number > 0 && number < INT_MAX && name == nameWith(kept, "", number);
    return isGiven ? std::optional(number) : std::nullopt;
}

// Every name with that ending that stands in the folder, the highest number first. Where the folder can't be
// listed, they are looked up by number; numbers are given one after another, so none lies far past a gap.
std::map<int, std::string, std::greater<>> keptNames(const std::string& database, const std::string& ending) {
    constexpr int kWidestGap = 64;
    const std::filesystem::path kept = database + ending;
    std::map<int, std::string, std::greater<>> names;
    const auto add = [&](int number) { names[number] = nameWith(database, ending, number); };
    std::error_code error;
    for (std::filesystem::directory_iterator entry(kept.parent_path(), error), end; entry != end;
         entry.increment(error))
        if (const auto number = numberIn(entry->path().filename(), kept.filename())) add(*number);
    if (!error) return names;
    names.clear();
    for (int number = 1; number <= (names.empty() ? 0 : names.begin()->first) + kWidestGap; ++number)
        if (linkStatus(nameWith(database, ending, number))) add(number);
    return names;
}

int nextNumber(const std::string& database, const std::string& ending) {
    const auto names = keptNames(database, ending);
    return names.empty() ? 1 : names.begin()->first + 1;
}

// The newest kept name that holds the bytes of each file that moves in plain files, and no other file.
std::optional<std::string> keptCopyOf(const std::string& database, const std::string& ending,
                                      const std::vector<std::string>& moving) {
    for (const auto& [number, name] : keptNames(database, ending)) {
        const auto holdsTheSame = [&, &name = name](const std::string& part) {
            const auto kept = linkStatus(name + part);
            if (std::ranges::count(moving, part) == 0) return !kept;
            const auto moved = linkStatus(database + part);
            if (!moved || !kept || !S_ISREG(moved->st_mode) || !S_ISREG(kept->st_mode)) return false;
            std::ifstream a(database + part, std::ios::binary);
            std::ifstream b(name + part, std::ios::binary);
            return moved->st_size == kept->st_size && a && b &&
                   std::equal(std::istreambuf_iterator<char>(a), {}, std::istreambuf_iterator<char>(b), {});
        };
        if (holdsTheSame("") && std::ranges::all_of(kCompanionEndings, holdsTheSame)) return name;
    }
    return std::nullopt;
}

// A second name for the entry, or where the file system has none, the entry renamed. False, logged, when
// neither.
bool giveName(const std::string& from, const std::string& to) {
    const auto fromStatus = linkStatus(from);
    if (isSameEntry(fromStatus, linkStatus(to))) return true;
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
    using enum FolderEntry::Kind;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return {.kind = errno == ENOENT || errno == ENOTDIR ? Missing : Unknown, .error = errno};
    return {.kind = S_ISREG(status.st_mode) ? File : Other,
            .identity = FileIdentity{status.st_dev, status.st_ino}};
}

std::optional<FileIdentity> identityOf(const std::string& path) {
    return entryAt(path).identity;
}

bool hasMoved(const std::string& path, const FileIdentity& known) {
    const FolderEntry entry = entryAt(path);
    return entry.kind != FolderEntry::Kind::Unknown && entry.identity != known;
}

std::vector<std::string> companionsOf(const std::string& database) {
    return {database + "-wal", database + "-shm", database + "-journal"};
}

std::vector<std::string> filesKeptAside(const std::string& database, const std::string& ending) {
    std::vector<std::string> files;
    for (const auto& [number, name] : keptNames(database, ending))
        if (const auto status = linkStatus(name); status && S_ISREG(status->st_mode)) files.push_back(name);
    return files;
}

std::optional<std::string> keptNameOf(const std::string& database) {
    const auto status = linkStatus(database);
    for (const char* ending : {kDamagedEnding, kForeignEnding})
        for (const auto& [number, name] : keptNames(database, ending))
            if (isSameEntry(status, linkStatus(name))) return name;
    return std::nullopt;
}

std::optional<std::string> moveAside(const std::string& database, const std::string& ending,
                                     const std::optional<FileIdentity>& gamesLog) {
    // The endings of what moves: the files beside it that stand, but for the game's log, and the file last.
    std::vector<std::string> moving;
    for (const std::string& companion : kCompanionEndings) {
        const bool isGamesLog = gamesLog && identityOf(database + companion) == gamesLog;
        if (linkStatus(database + companion) && !isGamesLog) moving.push_back(companion);
    }
    moving.emplace_back();
    std::optional<std::string> aside = keptNameOf(database);
    // Bytes already kept are not kept again: a tool that puts its own file back at every save would fill the
    // disk with copies.
    const auto copy = aside ? std::nullopt : keptCopyOf(database, ending, moving);
    if (copy) aside = copy;
    for (int number = nextNumber(database, ending); !aside; ++number) {
        const std::string name = nameWith(database, ending, number);
        // Free, or already the same entry, as a repair that was cut short leaves it.
        const auto isFree = [&](const std::string& part) {
            const auto there = linkStatus(name + part);
            return there ? isSameEntry(there, linkStatus(database + part)) : errno == ENOENT;
        };
        if (std::ranges::all_of(moving, isFree)) aside = name;
    }
    // As long as the file is at its place with all beside it, whatever is kept aside is whole.
    const auto givesName = [&](const std::string& part) { return giveName(database + part, *aside + part); };
    if (!copy && !std::ranges::all_of(moving, givesName)) return std::nullopt;
    const auto removes = [&](const std::string& part) { return part.empty() || removeName(database + part); };
    return std::ranges::all_of(moving, removes) ? aside : std::nullopt;
}

std::string newKeptName(const std::string& database, const std::string& ending) {
    return nameWith(database, ending, nextNumber(database, ending));
}

bool removeCompanions(const std::string& database) {
    return std::ranges::all_of(companionsOf(database), removeName);
}

}  // namespace vaultlark
