/*
 * Works on raw JSON text without building a tree. The scanner finds separators by jumping over
 * strings and nested brackets; the remaining functions trim, compare, decode, encode and classify
 * small pieces, and keep no state between calls.
 */
#include "foundation/JsonText.h"

#include <algorithm>

namespace vaultlark {
namespace {

using namespace std::string_view_literals;

constexpr auto kNone = std::string_view::npos;
// The sv suffix keeps the zero byte as part of the set; a plain C string would end there.
constexpr auto kBlanks = " \n\r\t\0"sv;
constexpr auto kEscapeLetters = "\"'/\\0abtnvfr\0"sv;
// The two tables are paired by position, so an entry added to one needs its partner at the same
// place in the other.
constexpr auto kEscapedBytes = "\"'/\\\0\a\b\t\n\v\f\r\0"sv;
static_assert(kEscapeLetters.size() == kEscapedBytes.size());

// Walks raw pointers: this loop sees every byte of a text once for each level of nesting.
class Scanner {
public:
    Scanner(std::string_view text, std::size_t from)
        : begin_(text.data()), at_(begin_ + std::min(from, text.size())), end_(begin_ + text.size()) {}

    // The target is tested before the brackets and quotes, so it may be one of them itself. In
    // {"a":[1,2],"b":3}, looking for a comma from 1 skips the string and the array and gives 10,
    // not 7.
    std::size_t find(char target) {
        for (; at_ != end_ && *at_; ++at_) {
            if (*at_ == target) return at_ - begin_;
            if (*at_ == ']' || *at_ == '}') return kNone;
            if (*at_ == '"' && !skipString()) return kNone;
            if (*at_ == '[' && !skipNested('[', ']')) return kNone;
            if (*at_ == '{' && !skipNested('{', '}')) return kNone;
        }
        return kNone;
    }

private:
    // Counts the backslashes just before the byte: one, as in \", escapes it, while two, as in
    // \\", are an escaped backslash and leave the quote to close the string.
    bool isEscaped() const {
        const char* run = at_;
        while (run != begin_ && run[-1] == '\\') --run;
        return (at_ - run) % 2 == 1;
    }

    // Each moves from an opening byte to its closing one, and is false when there is none.
    bool skipString() {
        while (++at_ != end_ && *at_) {
            if (*at_ == '"' && !isEscaped()) return true;
        }
        return false;
    }

    // Starts on the opening byte with depth 1, so [[1],2] goes to 2, back to 1, and ends at 0.
    // Only the given pair is counted; brackets in strings are jumped over.
    bool skipNested(char open, char close) {
        std::size_t depth = 1;
        while (++at_ != end_ && *at_) {
            if (*at_ == '"' && !skipString()) return false;
            if ((*at_ != open && *at_ != close) || isEscaped()) continue;
            if (*at_ == open) {
                ++depth;
            } else if (--depth == 0) {
                return true;
            }
        }
        return false;
    }

    const char* begin_;
    const char* at_;
    const char* end_;
};

}  // namespace

bool isJsonBlank(std::string_view text) {
    return text.find_first_not_of(kBlanks) == kNone;
}

std::string_view trimJsonBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == kNone) return text;
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Only the first text is folded, and only its ASCII letters, so the second must already be in
// lower case: "True" matches "true", but not the other way round.
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase) {
    const auto same = [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; };
    return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(), same);
}

std::size_t findAtTopLevel(std::string_view text, char target, std::size_t from) {
    return Scanner(text, from).find(target);
}

bool needT(char letter) {
    return kEscapeLetters.find(letter) != kNone;
}

std::string toUTF8(std::string_view text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isEscape = text[i] == '\\' && i + 1 < text.size() && needT(text[i + 1]);
        // Skips the letter along with its backslash. A doubled backslash is thus used up as one
        // escape, and an n after it stays a plain letter.
        decoded += isEscape ? kEscapedBytes[kEscapeLetters.find(text[++i])] : text[i];
    }
    return decoded;
}

std::string_view toUnicode(std::string_view text) {
    return text;
}

// For 0x20AC, two bytes carry 11 bits and are too few, while three carry 16. The loop fills in
// 0xAC and 0x82 from the end, and the first byte becomes 0xE2.
std::string _doToUTF8(std::uint32_t codePoint) {
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    // A sequence of n bytes carries 5n + 1 bits.
    int length = 2;
    while (length < 6 && codePoint >> (5 * length + 1)) ++length;
    std::string bytes(length, '\0');
    for (int i = length - 1; i > 0; --i, codePoint >>= 6)
        bytes[i] = static_cast<char>(0x80 | (codePoint & 0x3F));
    bytes[0] = static_cast<char>((0xFF00 >> length) | (codePoint & (0x7F >> length)));
    return bytes;
}

bool isAllNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == kNone;
}

// "@2" is an index, but "@", "@-1" and "@2a" are not and get looked up as keys.
bool needAt(std::string_view step) {
    return step.starts_with('@') && isAllNumber(step.substr(1));
}

}  // namespace vaultlark
