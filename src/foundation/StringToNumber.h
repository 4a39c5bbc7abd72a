// Reads numbers and truth values from the start of a text, whatever the locale.
#pragma once

#include <string>

namespace vaultlark {

struct StringToNumber {
    // For bool, int, long, long long and the floating types.
    // "true" is 1, no number is 0, and a number out of range is held to the range.
    template <class T>
    static T toNumber(const std::string& text);

    // For int, long and double. Gives 0 for no number, and for a number out of range.
    template <class T>
    static T inRangeOrZero(const std::string& text);
};

template <>
bool StringToNumber::toNumber<bool>(const std::string& text);

}  // namespace vaultlark
