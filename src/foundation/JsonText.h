// The text-level rules of `JsonValue`: blanks, escapes, separators and path steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaultlark {

bool isJsonBlank(std::string_view text);
// A text of nothing but blanks stays as it is.
std::string_view trimJsonBlanks(std::string_view text);
bool equalsIgnoringCase(std::string_view text, std::string_view lowerCase);

// The first `target` at or after `from` that is outside all strings and brackets. Gives `npos` when a stray
// closing bracket, a zero byte or the end comes first.
std::size_t findAtTopLevel(std::string_view text, char target, std::size_t from);

// Whether the byte completes an escape after a backslash.
bool needT(char letter);
// Decodes one-letter escapes. Any other backslash stays, as in "\u00e9".
std::string toUTF8(std::string_view text);
// Text is written as the UTF-8 that it is, never as code-point escapes.
std::string_view toUnicode(std::string_view text);
// One code point in the long form of UTF-8 (RFC 2279), of up to six bytes.
std::string _doToUTF8(std::uint32_t codePoint);

bool isAllNumber(std::string_view text);
// Whether a path step is an index, such as "@2".
bool needAt(std::string_view step);

}  // namespace vaultlark
