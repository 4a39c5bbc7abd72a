// A text that is compiled in rather than looked up in a room's table, in each language that the game speaks.
// Every such text of the game is kept this way.
#pragma once

#include <string>
#include <string_view>

#include "stage/services/Device.h"

namespace vaultlark {

struct FixedText {
    std::string_view en{};
    std::string_view zh{};
    std::string_view ja{};
    std::string_view ko{};

    // The English form where there is none in that language.
    std::string_view in(Language language) const;
};

// The form for the current language.
std::string byLanguage(const FixedText& text);

// A message box's title and text.
struct FixedNotice {
    FixedText title;
    FixedText text;
};

}  // namespace vaultlark
