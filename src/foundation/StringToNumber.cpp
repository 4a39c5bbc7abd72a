#include "foundation/StringToNumber.h"

#include <sstream>

#include "foundation/JsonText.h"

namespace vaultlark {
namespace {

template <class T>
bool extract(const std::string& text, T& value) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    return static_cast<bool>(stream >> value);
}

}  // namespace

template <class T>
T StringToNumber::toNumber(const std::string& text) {
    if (text == "true") return 1;
    T value = 0;
    extract(text, value);
    return value;
}

template <>
bool StringToNumber::toNumber<bool>(const std::string& text) {
    return !(text.empty() || text == "0" || equalsIgnoringCase(text, "false") ||
             equalsIgnoringCase(text, "null"));
}

template <class T>
T StringToNumber::inRangeOrZero(const std::string& text) {
    T value = 0;
    return extract(text, value) ? value : 0;
}

template int StringToNumber::toNumber(const std::string&);
template long StringToNumber::toNumber(const std::string&);
template long long StringToNumber::toNumber(const std::string&);
template float StringToNumber::toNumber(const std::string&);
template double StringToNumber::toNumber(const std::string&);
template long double StringToNumber::toNumber(const std::string&);

template int StringToNumber::inRangeOrZero(const std::string&);
template long StringToNumber::inRangeOrZero(const std::string&);
template double StringToNumber::inRangeOrZero(const std::string&);

}  // namespace vaultlark
