// Character tests that, unlike those of <cctype>, don't depend on the locale.
#pragma once

namespace vaultlark {

constexpr bool isLetterOrDigit(char byte) {
    return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

}  // namespace vaultlark
