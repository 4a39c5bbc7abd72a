/*
 * Picks a compiled-in text's form for the current language. English serves both for languages
 * without a case of their own and for a form that was left empty.
 */
#include "engine/FixedText.h"

#include "stage/services/Device.h"

namespace vaultlark {
namespace {

std::string_view formFor(const FixedText& text, Language language) {
    switch (language) {
        case Language::Chinese: return text.zh;
        case Language::Japanese: return text.ja;
        case Language::Korean: return text.ko;
        default: return text.en;
    }
}

}  // namespace

std::string byLanguage(const FixedText& text) {
    const std::string_view form = formFor(text, currentLanguage());
    return std::string(form.empty() ? text.en : form);
}

}  // namespace vaultlark
