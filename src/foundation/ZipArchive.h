// Unpacks a downloaded room archive. Touches only files and the log, so it runs on any thread.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace vaultlark {

class ZipArchive {
public:
    // An archive may unpack to at most this many bytes, and never to more than the disk has free less a
    // margin that is left for the saves.
    explicit ZipArchive(std::uint64_t maxUnpackedBytes = std::numeric_limits<std::uint64_t>::max());

    // The text before the last slash or backslash; the whole path when it has neither.
    std::string basename(const std::string& path) const;

    // Writes every entry into the folder that holds the archive, then removes the archive. The first failure
    // is logged and ends it, leaving the archive and whatever was written so far. An archive whose entries
    // claim more than it may take is refused before anything is written.
    bool decompress(const std::string& zipPath);
    // Whether the last failure was an archive that would have unpacked to too much.
    bool wasTooLarge() const { return wasTooLarge_; }

private:
    std::uint64_t maxUnpackedBytes_;
    bool wasTooLarge_ = false;
};

}  // namespace vaultlark
