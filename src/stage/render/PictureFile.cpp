#include "stage/render/PictureFile.h"

#include <fstream>

#include "stage/services/Files.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

using namespace std::string_view_literals;

constexpr float kLongestSidePixels = 8192;

bool continuesWith(std::istream& file, std::string_view expected) {
    std::string found(expected.size(), '\0');
    file.read(found.data(), std::ssize(found));
    return file && found == expected;
}

std::uint32_t readBigEndian(std::istream& file, int bytes) {
    std::uint32_t value = 0;
    while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
    return value;
}

std::optional<Size> pngSize(std::istream& file) {
    if (!continuesWith(file, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv)) return std::nullopt;
    const Size size{static_cast<float>(readBigEndian(file, 4)), static_cast<float>(readBigEndian(file, 4))};
    return file ? std::optional(size) : std::nullopt;
}

std::optional<Size> jpegSize(std::istream& file) {
    // The start-of-frame markers: baseline, extended and progressive.
    constexpr int kFirstFrameMarker = 0xc0;
    constexpr int kLastFrameMarker = 0xc2;
    constexpr int kMarkerPrefix = 0xff;
    if (!continuesWith(file, "\xff\xd8")) return std::nullopt;
    while (file.get() == kMarkerPrefix) {
        while (file.peek() == kMarkerPrefix) file.get();
        const int marker = file.get();
        const std::uint32_t length = readBigEndian(file, 2);
        if (marker < kFirstFrameMarker || marker > kLastFrameMarker) {
            file.ignore(std::max(length, 2U) - 2);
            continue;
        }
        file.ignore();  // The sample precision.
        const auto height = static_cast<float>(readBigEndian(file, 2));
        const auto width = static_cast<float>(readBigEndian(file, 2));
        return file ? std::optional(Size{width, height}) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Size> statedSize(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.peek() == 0x89 ? pngSize(file) : jpegSize(file);
}

Bitmap decodeFile(const std::string& path) {
    const std::optional<std::string> contents = files().read(path);
    if (!contents) return {};
    return Bitmap::decode(*contents, path).value_or(Bitmap());
}

}  // namespace

RefPtr<Texture> openPictureFile(const std::string& fullPath) {
    const std::optional<Size> size = statedSize(fullPath);
    if (!size) {
        logFault("{}: not a readable PNG or JPEG picture", fullPath);
        return nullptr;
    }
    if (std::min(size->width, size->height) < 1 || std::max(size->width, size->height) > kLongestSidePixels) {
        logFault("{}: a picture can't be {} x {} pixels", fullPath, size->width, size->height);
        return nullptr;
    }
    return new Texture(*size, [fullPath] { return decodeFile(fullPath); });
}

}  // namespace vaultlark
