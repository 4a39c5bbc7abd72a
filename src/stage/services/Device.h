// What the game asks of the machine it runs on.
#pragma once

#include <cstdint>
#include <string_view>

namespace vaultlark {

// The numbers are the keys of the text tables. Other languages have other numbers, and read English.
enum class Language { English = 0, Chinese = 1, Korean = 8, Japanese = 9 };

// From a code or a locale name, such as "ja" or "ko_KR.UTF-8".
Language languageOfLocale(std::string_view locale);
Language currentLanguage();

// Uniform.
std::uint32_t randomNumber();
// Seconds since 1970, by the wall clock.
double wallClockSeconds();

// Doesn't block: the box stays over whatever scenes follow until the player closes it.
void showMessageBox(std::string_view message, std::string_view title);
void keepScreenOn();

}  // namespace vaultlark
