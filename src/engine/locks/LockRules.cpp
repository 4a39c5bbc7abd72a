/*
 * Pure functions that turn lock values into digits and back, step them, build picture names and
 * judge a sequence of presses. digitOf and valueAt are inverse for 0 to 35, which lets a lock keep
 * its whole state as one text.
 */
#include "engine/locks/LockRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <utility>

namespace vaultlark {
namespace {

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
constexpr int kFirstLetterValue = 10;
constexpr std::size_t kMaxWidthDigits = 2;

std::string written(int value, char conversion) {
    switch (conversion) {
        case 'x': return fmt::format("{:x}", value);
        case 'X': return fmt::format("{:X}", value);
        case 'o': return fmt::format("{:o}", value);
        default: return std::to_string(value);
    }
}

// `width` is the conversion's digits, with the zero flag if it has one.
std::string padded(std::string text, std::string_view width) {
    // An empty width leaves this at 0, so nothing is padded.
    std::size_t least = 0;
    std::from_chars(width.data(), width.data() + width.size(), least);
    if (text.size() < least) text.insert(0, least - text.size(), width.starts_with('0') ? '0' : ' ');
    return text;
}

}  // namespace

char digitOf(int value) {
    return kDigits[std::clamp(value, 0, static_cast<int>(kDigits.size()) - 1)];
}

int valueAt(std::string_view digits, std::size_t place, int fallback) {
    if (place >= digits.size()) return fallback;
    const int digit = static_cast<unsigned char>(digits[place]);
    // 'c' gives 12 and '7' gives 7; characters below '0' would be negative and become 0.
    return std::max(0, digit < 'a' ? digit - '0' : digit - 'a' + kFirstLetterValue);
}

int nextValue(int value, int count) {
    return count > 0 ? (value + 1) % count : value + 1;
}

std::string pictureNameFor(std::string_view pattern, int value) {
    constexpr auto kNone = std::string_view::npos;
    for (std::size_t start = pattern.find('%'); start != kNone; start = pattern.find('%', start + 1)) {
        const std::size_t end = pattern.find_first_not_of("0123456789", start + 1);
        if (end == kNone) break;
        const std::string_view width = pattern.substr(start + 1, end - start - 1);
        const bool isInteger = std::string_view("diuxXo").find(pattern[end]) != kNone;
        // A rejected '%' stays as text and the search goes on. Two digits besides the zero flag
        // keep the padding below 100 characters: "%02d" with 7 gives "07", while "%100d" is left
        // alone.
        if (!isInteger || width.size() > kMaxWidthDigits + (width.starts_with('0') ? 1 : 0)) continue;
        return fmt::format("{}{}{}", pattern.substr(0, start), padded(written(value, pattern[end]), width),
                           pattern.substr(end + 1));
    }
    return std::string(pattern);
}

// With password "123" and limit 3, "12" goes on, "13" is wrong but still too short, and "134" is
// lost.
bool isSequenceLost(std::string_view input, std::string_view password, int failLimit) {
    return password.find(input) == std::string_view::npos && failLimit >= 0 &&
           std::cmp_greater_equal(input.size(), failLimit);
}

}  // namespace vaultlark
