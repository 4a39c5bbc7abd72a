/*
 * Picks a text's form for a language and falls back to English when that form is empty.
 */
#include "stage/services/FixedText.h"

namespace vaultlark {

std::string_view FixedText::in(Language language) const {
    std::string_view form;
    switch (language) {
        case Language::Chinese: form = zh; break;
        case Language::Japanese: form = ja; break;
        case Language::Korean: form = ko; break;
        case Language::English: break;
    }
    // English leaves `form` empty above, so it takes this fallback too.
    return form.empty() ? en : form;
}

std::string byLanguage(const FixedText& text) {
    return std::string(text.in(currentLanguage()));
}

}  // namespace vaultlark
