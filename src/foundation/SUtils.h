// Text utilities. They work on bytes, and none reports a failure: each gives what it could make of its input.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vaultlark {

class SUtils {
public:
    SUtils() = delete;

    // Counts UTF-8 characters; with `wide`, one of several bytes counts twice.
    static std::size_t lengthOf(std::string_view text, bool wide = false);
    // Where the display unit at `index` ends. A unit is a character with the line feeds or the <tag> before
    // it. Lies past the end when the text ends inside a character.
    static std::size_t nextIndex(std::string_view text, std::size_t index);
    // Cuts by display units; with `wide`, one of several bytes counts twice.
    static std::string substr(std::string_view text, std::size_t start, std::size_t count, bool wide = false);

    // For int, unsigned long and double, which gets six decimals.
    template <class T>
    static std::string toString(T value);
    // The number that the text begins with; 0 when there is none or it is out of range.
    static int toInt(const std::string& text);
    static long toLong(const std::string& text);
    static double toDouble(const std::string& text);

    static std::string trimLeft(std::string_view text);
    static std::string trimRight(std::string_view text);
    static std::string trim(std::string_view text);
    // Replaces until no `from` is left, also those that replacing brings about. Arguments with which that
    // would never end are refused with a log line, and the text stays as it was.
    static std::string& repalce_all(std::string& text, std::string_view from, std::string_view to);
    // Cut at 1023 bytes.
    [[gnu::format(printf, 1, 2)]] static std::string formatString(const char* format, ...);
    static bool isEmail(std::string_view text);

    static std::string urlEncode(std::string_view text);
    static std::string urlDecode(std::string_view text);
    static std::string base64Encode(std::string_view bytes);
    // Stops at the first character outside the alphabet.
    static std::string base64Decode(std::string_view text);
    // Raw deflate, without a zlib or gzip wrapper. A damaged stream gives its readable beginning.
    static std::string gzcompress(std::string_view bytes);
    static std::string gzdecompress(std::string_view bytes);
    static std::string md5(std::string_view bytes, bool upperCase = false);
    // In decimal.
    static std::string crc32(std::string_view bytes);

    // Scrambling under the keys of "foundation/Scrambler.h".
    static std::string saveDataEncode(const std::string& text);
    static std::string saveDataDecode(const std::string& scrambled);
    // Its own inverse. These four need the Java shell's SHA-256, and give the empty text without it.
    static std::string qvDecode(std::string_view bytes);
    static std::string qvDecode(const char* bytes, int length);
    static std::string encodeHeader(std::string_view first, std::string_view second);
    static std::string encodFullADSignature(std::string_view first, std::string_view second);
};

}  // namespace vaultlark
