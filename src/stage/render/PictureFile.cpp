/*
 * Learns a picture's size from the head of its file and leaves the decoding to the texture's
 * source. A wrong format or size is thus refused on opening, while damage further in shows up when
 * the pixels are first needed, as an empty bitmap.
 */
#include "stage/render/PictureFile.h"

#include <cstdio>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using namespace std::string_view_literals;

constexpr float kLongestSidePixels = 8192;

bool continuesWith(std::FILE* file, std::string_view expected) {
    std::string found(expected.size(), '\0');
    return std::fread(found.data(), 1, found.size(), file) == found.size() && found == expected;
}

// The bytes 0x01 0x02 give 258. Past the end of the file the bytes read as 0xff, so a size from
// here counts only once isWhole() has agreed.
std::uint32_t readBigEndian(std::FILE* file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(std::fgetc(file));
    return value;
}

bool isWhole(std::FILE* file) {
    return std::feof(file) == 0 && std::ferror(file) == 0;
}

std::optional<Size> pngSize(std::FILE* file) {
    // The sv suffix keeps the length of the literal, which would otherwise end at its first zero
    // byte.
    if (!continuesWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return std::nullopt;
    // Braces are evaluated from left to right, which matches PNG's order of width before height.
    const Size size{static_cast<float>(readBigEndian(file, 4)), static_cast<float>(readBigEndian(file, 4))};
    return isWhole(file) ? std::optional(size) : std::nullopt;
}

std::optional<Size> jpegSize(std::FILE* file) {
    // The start-of-frame markers: baseline, extended and progressive.
    constexpr int kFirstFrameMarker = 0xc0;
    constexpr int kLastFrameMarker = 0xc2;
    constexpr int kMarkerPrefix = 0xff;
    if (!continuesWith(file, "\xff\xd8")) return std::nullopt;
    while (std::fgetc(file) == kMarkerPrefix) {
        // Further 0xff bytes may stand before the marker as padding.
        int marker = std::fgetc(file);
        while (marker == kMarkerPrefix) marker = std::fgetc(file);
        const std::uint32_t length = readBigEndian(file, 2);
        if (marker < kFirstFrameMarker || marker > kLastFrameMarker) {
            // The length includes its own two bytes, which are already read: 16 skips another 14.
            // The max() stops a length below 2 from wrapping around.
            if (std::fseek(file, std::max(length, 2U) - 2, SEEK_CUR) != 0) return std::nullopt;
            continue;
        }
        std::fgetc(file);  // The sample precision.
        // JPEG states the height before the width.
        const auto height = static_cast<float>(readBigEndian(file, 2));
        const auto width = static_cast<float>(readBigEndian(file, 2));
        return isWhole(file) ? std::optional(Size{width, height}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Size> statedSize(std::FILE* file) {
    const int first = std::fgetc(file);
    // Put back because both readers check the signature from its first byte.
    std::ungetc(first, file);
    return first == 0x89 ? pngSize(file) : jpegSize(file);
}

Bitmap decodeFile(const std::string& path) {
    const std::optional<std::string> contents = files().read(path);
    if (!contents) return {};
    return Bitmap::decode(*contents, path).value_or(Bitmap());
}

}  // namespace

RefPtr<Texture> openPictureFile(const std::string& fullPath) {
    const OpenFile file = openToRead(fullPath);
    if (!file) return nullptr;
    const std::optional<Size> size = statedSize(file.get());
    if (!size) {
        logFault("{}: not a readable PNG or JPEG picture", fullPath);
        return nullptr;
    }
    if (std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kLongestSidePixels) {
        logFault("{}: a picture can't be {} x {} pixels", fullPath, size->width, size->height);
        return nullptr;
    }
    // The path is captured by value, since the source runs after this call has returned.
    return new Texture(*size, [fullPath] { return decodeFile(fullPath); });
}

}  // namespace vaultlark
