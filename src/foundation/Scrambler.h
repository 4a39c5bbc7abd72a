// A word-chained XOR scrambler with a check word. It deters a casual reader; it is not encryption.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vaultlark {

// Keys of the settings store that override the built-in keys of the scrambling and signing in `SUtils`.
// An int. Data can only be read back under the key that scrambled it.
constexpr const char* kSaveDataKeySetting = "saveDataKey";
// A text of 32 lower-case hexadecimal digits.
constexpr const char* kSignatureKeySetting = "signatureKey";

// Little-endian words: the seed, one for every four bytes of the text, and the CRC-32 of the padded text.
std::string qvencrypt(const std::string& text, std::uint32_t key);
// The text up to its first zero byte; empty when the check word doesn't match.
std::string qvdencrypt(const std::string& scrambled, std::uint32_t key);

using ScrambleFunction = std::string (*)(const std::string& text, std::uint32_t key);
inline constexpr std::array<ScrambleFunction, 2> CRYPT_arr_fun{qvencrypt, qvdencrypt};

}  // namespace vaultlark
