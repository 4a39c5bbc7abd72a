// Zip archives for tests, sound or not: `folder.write("room.zip", zipOf({{"img/"}, {"img/a.png", "..."}}))`.
// Names are written exactly as given, however hostile. For a download that broke off, cut the result short.
#pragma once

#include <string>
#include <vector>

namespace vaultlark {

enum class ZipDamage {
    None,
    WrongChecksum,
    // The compressed bytes are no deflate stream.
    GarbledData,
    // The entry claims more bytes than it holds.
    EndsEarly,
    UnknownCompression,
    // The entry's record in the archive's directory has lost its signature.
    BrokenRecord,
};

struct ZipEntry {
    // That of a folder ends in a slash.
    std::string name;
    std::string contents = {};
    ZipDamage damage = ZipDamage::None;
    // Marks the entry as a symbolic link to the path in `contents`.
    bool isLink = false;
};

// The contents of a zip file.
std::string zipOf(const std::vector<ZipEntry>& entries);

}  // namespace vaultlark
