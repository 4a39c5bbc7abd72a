#include "stage/services/Device.h"

namespace vaultlark {

// The other functions of the header need the context, and are defined with it.
Language languageOfLocale(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    if (code == "zh") return Language::Chinese;
    if (code == "ko") return Language::Korean;
    if (code == "ja") return Language::Japanese;
    return Language::English;
}

}  // namespace vaultlark
