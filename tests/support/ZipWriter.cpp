/*
 * Builds an archive in memory in two strings that grow together: the entries with their data, and
 * the directory that lists them. Both are joined at the end, followed by the closing record that
 * says where the directory starts. Each kind of damage changes one thing and leaves the lengths
 * and offsets around it consistent, so a reader gets as far as the intended fault.
 */
#include "support/ZipWriter.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cstdint>

namespace vaultlark {
namespace {

constexpr int kVersion = 20;
// The high byte tells readers that the attributes hold a Unix file mode, without which folders and
// links wouldn't be recognised by it.
constexpr int kMadeOnUnix = 3 << 8 | kVersion;
constexpr int kUnknownMethod = 77;

// Lowest byte first: 0x1234 in two bytes gives 0x34, 0x12. Bits beyond the given bytes are
// dropped.
std::string littleEndian(std::uint64_t value, int bytes) {
    std::string text;
    for (; bytes > 0; --bytes, value >>= 8) text += static_cast<char>(value);
    return text;
}

std::string u16(std::uint64_t value) {
    return littleEndian(value, 2);
}
std::string u32(std::uint64_t value) {
    return littleEndian(value, 4);
}

const Bytef* asBytes(const std::string& text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

// A zlib stream without its header and its trailer.
std::string deflated(const std::string& text) {
    // Zip stores the bare deflate stream, while `compress` wraps it in two bytes in front and a
    // four-byte checksum behind.
    constexpr std::size_t kHeaderBytes = 2;
    constexpr std::size_t kTrailerBytes = 4;
    uLongf size = compressBound(text.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, asBytes(text), text.size());
    return packed.substr(kHeaderBytes, size - kHeaderBytes - kTrailerBytes);
}

// What an entry's own header and its record in the directory both say.
std::string description(const ZipEntry& entry, std::size_t packedBytes) {
    const int method = entry.damage == ZipDamage::UnknownCompression ? kUnknownMethod : Z_DEFLATED;
    const uLong checksum = crc32_z(0, asBytes(entry.contents), entry.contents.size()) +
                           (entry.damage == ZipDamage::WrongChecksum ? 1 : 0);
    // Claims one byte too many while the stream stays valid, so a reader runs out of data just
    // before the end.
    const std::size_t size = entry.contents.size() + (entry.damage == ZipDamage::EndsEarly ? 1 : 0);
    return u16(kVersion) + u16(/*flags*/ 0) + u16(method) + u32(/*date*/ 0) + u32(checksum) +
           u32(packedBytes) + u32(size) + u16(entry.name.size()) + u16(/*extra bytes*/ 0);
}

std::uint64_t attributes(const ZipEntry& entry) {
    const std::uint64_t kind = entry.name.ends_with('/') ? S_IFDIR : S_IFREG;
    // The mode sits in the upper 16 bits. `isLink` wins over a slash at the end of the name.
    return ((entry.isLink ? S_IFLNK : kind) | S_IRWXU) << 16;
}

}  // namespace

std::string zipOf(const std::vector<ZipEntry>& entries) {
    std::string body;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        std::string packed = deflated(entry.contents);
        // Keeps the length, so the packed size recorded next is still true.
        if (entry.damage == ZipDamage::GarbledData) packed.assign(packed.size(), '\xFF');
        const std::string described = description(entry, packed.size());
        directory += entry.damage == ZipDamage::BrokenRecord ? "????" : "PK\x01\x02";
        // `body.size()` is the offset of this entry's own header, 0 for the first, so the record
        // must be made before the entry is added to the body.
        directory += u16(kMadeOnUnix) + described + u16(/*comment bytes*/ 0) + u16(/*disk*/ 0) +
                     u16(/*text flag*/ 0) + u32(attributes(entry)) + u32(body.size()) + entry.name;
        body += "PK\x03\x04" + described + entry.name + packed;
    }
    return body + directory + "PK\x05\x06" + u32(/*disks*/ 0) + u16(entries.size()) + u16(entries.size()) +
           u32(directory.size()) + u32(body.size()) + u16(/*comment bytes*/ 0);
}

}  // namespace vaultlark
