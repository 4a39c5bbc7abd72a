// Texts that are compiled in rather than looked up in a table.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

struct FixedText {
    std::string_view en{};
    std::string_view zh{};
    std::string_view ja{};
    std::string_view ko{};
};

// The form for the current language; the English one where there is none.
std::string byLanguage(const FixedText& text);

}  // namespace vaultlark
