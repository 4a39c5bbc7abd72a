// Counting and cutting text without splitting a character or a markup tag.
#include <bit>

#include "foundation/SUtils.h"

namespace vaultlark {
namespace {

constexpr std::size_t kLongestCharacterBytes = 6;

// As the first byte announces it.
std::size_t characterBytes(char first) {
    const int ones = std::countl_one(static_cast<unsigned char>(first));
    return ones == 0 ? 1 : ones;
}

std::size_t pastCharacter(std::string_view text, std::size_t index) {
    return index < text.size() ? index + characterBytes(text[index]) : index;
}

std::size_t pastUnits(std::string_view text, std::size_t index, std::size_t amount, bool wide) {
    for (std::size_t counted = 0; counted < amount && index < text.size();) {
        const std::size_t next = SUtils::nextIndex(text, index);
        counted += wide && next - index > 1 ? 2 : 1;
        index = next;
    }
    return index;
}

}  // namespace

std::size_t SUtils::lengthOf(std::string_view text, bool wide) {
    std::size_t length = 0;
    for (std::size_t index = 0; index < text.size();) {
        const std::size_t bytes = characterBytes(text[index]);
        const bool isMultiByte = bytes > 1 && bytes <= kLongestCharacterBytes;
        length += wide && isMultiByte ? 2 : 1;
        index += isMultiByte ? bytes : 1;
    }
    return length;
}

std::size_t SUtils::nextIndex(std::string_view text, std::size_t index) {
    const auto skip = [&](char byte) {
        const bool isThere = index < text.size() && text[index] == byte;
        if (isThere) ++index;
        return isThere;
    };
    const bool hasLineFeed = skip('\n');
    const bool hasTwoLineFeeds = hasLineFeed && skip('\n');
    if (!hasTwoLineFeeds && skip('<')) {
        index = text.find('>', index);
        if (index == std::string_view::npos) return text.size();
    }
    skip('>');
    return pastCharacter(text, index);
}

std::string SUtils::substr(std::string_view text, std::size_t start, std::size_t count, bool wide) {
    const std::size_t first = pastUnits(text, 0, start, wide);
    if (first >= text.size()) return {};
    return std::string(text.substr(first, pastUnits(text, first, count, wide) - first));
}

}  // namespace vaultlark
