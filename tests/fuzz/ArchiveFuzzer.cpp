// The input is the archive of the room "Attic" or, unless it begins like one, the names of its entries, one
// on each line. Unpacking gives the room or nothing, and touches nothing else.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "fuzz/Fuzzing.h"
#include "lobby/RoomFiles.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

namespace vaultlark {
namespace {

namespace fs = std::filesystem;

// So deep that an entry which climbs out lands where it is seen.
constexpr const char* kHome = "1/2/3/4/";
constexpr const char* kNeighbour = "1/2/3/4/writable/games/Bed/s00.csb";

// A name that starts with "@" is a link to the parent folder, and "~" stands for the full path of the
// sandbox.
std::string archiveOf(std::string_view input, const TempFolder& sandbox) {
    if (input.starts_with("PK")) return std::string(input);
    std::vector<ZipEntry> entries;
    for (std::size_t start = 0, end = 0; start < input.size(); start = end + 1) {
        end = std::min(input.find('\n', start), input.size());
        std::string name(input.substr(start, end - start));
        const bool isLink = name.starts_with('@');
        if (name.starts_with('~')) name.replace(0, 1, sandbox.path());
        entries.push_back({.name = name.substr(isLink ? 1 : 0), .contents = "..", .isLink = isLink});
    }
    return zipOf(entries);
}

std::set<fs::path> pathsBeside(const fs::path& roomFolder, const TempFolder& sandbox) {
    std::set<fs::path> paths;
    for (fs::recursive_directory_iterator entry(sandbox.path()), end; entry != end; ++entry) {
        require(!entry->is_symlink(), "an archive makes no links");
        if (!entry->path().string().starts_with(roomFolder.string() + "/")) paths.insert(entry->path());
    }
    return paths;
}

}  // namespace

void fuzz(std::string_view input) {
    const TempFolder sandbox;
    sandbox.write(kNeighbour, "kept");
    const Headless stage(optionsFor(sandbox.path(kHome)));
    const IncomingRoom room = IncomingRoom::prepare("Attic", "").value();
    for (const fs::path path : {room.storagePath(), room.roomFolder()})
        fs::create_directories(path.parent_path());
    std::set<fs::path> expected = pathsBeside(room.roomFolder(), sandbox);
    expected.erase(fs::path(room.storagePath()).parent_path());

    std::ofstream(room.storagePath(), std::ios::binary) << archiveOf(input, sandbox);
    const bool whole = room.unpack() == IncomingRoom::Outcome::Installed;
    if (whole) expected.insert(room.roomFolder());
    require(whole == downloadedFolderOf("Attic").has_value(), "a room that was unpacked can be found");
    require(pathsBeside(room.roomFolder(), sandbox) == expected, "nothing is left outside the room's folder");
    require(sandbox.read(kNeighbour) == "kept", "other rooms stay as they were");
}

}  // namespace vaultlark
