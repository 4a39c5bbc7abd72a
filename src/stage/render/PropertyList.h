// Reads the XML property lists that sprite sheets and particle files are written as.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vaultlark {

// Values are kept as their text; a truth value as "true" or "false".
struct PropertyList {
    using Values = std::map<std::string, std::string, std::less<>>;

    Values values;
    // One level deep.
    std::map<std::string, Values, std::less<>> dictionaries;

    // None, with a log line, when the file is missing or malformed.
    static std::optional<PropertyList> load(std::string_view file);
};

}  // namespace vaultlark
