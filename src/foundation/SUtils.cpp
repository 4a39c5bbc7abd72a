// Numbers as text, trimming, replacing and formatting.
#include "foundation/SUtils.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "foundation/Ascii.h"
#include "foundation/StringToNumber.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

constexpr auto kNone = std::string_view::npos;
constexpr std::string_view kTrimmed = "\n\r\t ";
constexpr std::size_t kFormatBufferBytes = 1024;
constexpr std::size_t kReplaceSlackBytes = 64UL * 1024;
constexpr std::size_t kShortestDomainEnding = 2;

// Always replaces the leftmost occurrence. Some pairs, such as "ab" to "bbaa", grow a text for ever although
// `to` doesn't hold `from`; it gives up on those.
bool replaceUntilNoneLeft(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty() || to.find(from) != kNone) return false;
    const std::size_t limit = text.size() * (to.size() + 1) + kReplaceSlackBytes;
    std::string done;
    std::string reversedRest(text.rbegin(), text.rend());
    while (!reversedRest.empty()) {
        done += reversedRest.back();
        reversedRest.pop_back();
        if (!done.ends_with(from)) continue;
        done.resize(done.size() - from.size());
        reversedRest.append(to.rbegin(), to.rend());
        if (done.size() + reversedRest.size() > limit) return false;
    }
    text = std::move(done);
    return true;
}

}  // namespace

template <class T>
std::string SUtils::toString(T value) {
    if constexpr (std::is_floating_point_v<T>) return fmt::format("{:f}", value);
    return std::to_string(value);
}

template std::string SUtils::toString(int);
template std::string SUtils::toString(unsigned long);
template std::string SUtils::toString(double);

int SUtils::toInt(const std::string& text) {
    return StringToNumber::inRangeOrZero<int>(text);
}

long SUtils::toLong(const std::string& text) {
    return StringToNumber::inRangeOrZero<long>(text);
}

double SUtils::toDouble(const std::string& text) {
    return StringToNumber::inRangeOrZero<double>(text);
}

std::string SUtils::trimLeft(std::string_view text) {
    return std::string(text.substr(std::min(text.find_first_not_of(kTrimmed), text.size())));
}

std::string SUtils::trimRight(std::string_view text) {
    const std::size_t last = text.find_last_not_of(kTrimmed);
    return last == kNone ? std::string() : std::string(text.substr(0, last + 1));
}

std::string SUtils::trim(std::string_view text) {
    return trimLeft(trimRight(text));
}

std::string& SUtils::repalce_all(std::string& text, std::string_view from, std::string_view to) {
    if (!replaceUntilNoneLeft(text, from, to))
        logFault(R"(replacing "{}" by "{}" would never end)", from, to);
    return text;
}

// NOLINTNEXTLINE(cert-dcl50-cpp): the compiler checks the arguments against the format.
std::string SUtils::formatString(const char* format, ...) {
    std::array<char, kFormatBufferBytes> buffer{};
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    return length < 0 ? std::string() : std::string(buffer.data());
}

bool SUtils::isEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    const std::size_t dot = text.rfind('.');
    if (at == kNone || at == 0 || at != text.rfind('@')) return false;
    if (dot == kNone || dot < at || text.size() - dot - 1 < kShortestDomainEnding) return false;
    return std::ranges::all_of(
        text, [](char byte) { return isLetterOrDigit(byte) || byte == '_' || byte == '@' || byte == '.'; });
}

}  // namespace vaultlark
