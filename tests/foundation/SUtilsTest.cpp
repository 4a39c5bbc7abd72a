/*
 * Runs the string helpers on ordinary, borderline and malformed input: cutting text into display
 * units, numbers, trimming, replacing, encodings, compression and checksums. The helpers share no
 * state here, so the tests can run in any order. Bad input mostly gives a fallback, such as 0, an
 * empty string or the part that could be read, and a refused replacement is also logged.
 */
#include "foundation/SUtils.h"

#include <gmock/gmock.h>

#include <climits>

#include "foundation/MD5.h"
#include "support/LogCapture.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using Cases = std::vector<std::pair<std::string, std::string>>;

TEST(SUtilsTest, DisplayUnitsKeepCharactersTagsAndLineFeedsTogether) {
    // Each list is one text, split where substr() must split it. A tag or line feed belongs to the
    // character after it, and a closing tag at the end stands alone. Brackets that form no tag are
    // split like other characters, while an unclosed one takes the rest of the text.
    const std::vector<std::vector<std::string>> cases = {
        {"a", "é", "灯", "😀"}, {"<red>灯", "b", "</red>"}, {"\na", "\n\nb", "\n<i>c"},
        {"\n\n<", "i", ">c"},  {"<a><", "b", ">"},         {"<a>>", "b"},
        {"a", "<open"},        {"a", "\xE7\x81"},
    };
    for (const auto& units : cases) {
        std::string text;
        for (const std::string& unit : units) text += unit;
        for (std::size_t i = 0; i < units.size(); ++i)
            EXPECT_EQ(SUtils::substr(text, i, 1), units[i]) << text;
        EXPECT_EQ(SUtils::substr(text, units.size(), 1), "") << text;
    }
}

TEST(SUtilsTest, WideCharactersCountTwiceOnRequest) {
    EXPECT_EQ(SUtils::lengthOf("aé灯😀\xFF\x80"), 6U);
    EXPECT_EQ(SUtils::lengthOf("aé灯😀\xFF\x80", true), 9U);
    // Plain counting skips 灯 and a. With wide characters counted twice, 灯 alone fills the 2
    // skipped columns, and a and 火 fill the next 3.
    EXPECT_EQ(SUtils::substr("灯a火bc", 2, 3), "火bc");
    EXPECT_EQ(SUtils::substr("灯a火bc", 2, 3, true), "a火");
    EXPECT_EQ(SUtils::substr("abc", 0, 0), "");
}

TEST(SUtilsTest, ConvertsNumbers) {
    EXPECT_EQ(SUtils::toString(2.5), "2.500000");
    EXPECT_EQ(SUtils::toString(ULONG_MAX), "18446744073709551615");
    // The last number is too large for an int and gives 0, not a clipped value.
    for (const char* text : {"", "x1", "true", "12345678901"}) EXPECT_EQ(SUtils::toInt(text), 0) << text;
    EXPECT_EQ(SUtils::toInt(" -12.9 "), -12);
    EXPECT_EQ(SUtils::toLong("12345678901x"), 12345678901);
    EXPECT_EQ(SUtils::toDouble("1.5e2m"), 150);
    EXPECT_EQ(SUtils::toDouble("1e999"), 0);
}

TEST(SUtilsTest, TrimsAndFormats) {
    EXPECT_EQ(SUtils::trimLeft("\t a b \n"), "a b \n");
    EXPECT_EQ(SUtils::trimRight("\t a b \r\n"), "\t a b");
    EXPECT_EQ(SUtils::trim(" a b "), "a b");
    EXPECT_EQ(SUtils::trim(" \t"), "");
    EXPECT_EQ(SUtils::formatString("%s_%02d", "s", 3), "s_03");
    // The result is cut at 1023 characters, so only padding is left and the digit is lost.
    EXPECT_EQ(SUtils::formatString("%2000d", 1), std::string(1023, ' '));
}

TEST(SUtilsTest, ReplacesUntilNoneIsLeftOrRefuses) {
    const LogCapture log;
    const auto replaced = [](std::string text, const char* from, const char* to) {
        return SUtils::repalce_all(text, from, to);
    };
    // Each result is searched again: aab becomes ab, then b.
    EXPECT_EQ(replaced("aab", "ab", "b"), "b");
    EXPECT_EQ(replaced("x(())y", "()", ""), "xy");
    EXPECT_EQ(replaced("a-b-c", "-", "__"), "a__b__c");
    EXPECT_THAT(log.faults(), testing::IsEmpty());

    EXPECT_EQ(replaced("ab", "", "x"), "ab");
    EXPECT_EQ(replaced("ab", "a", "aa"), "ab");
    // The new text does not contain ab, yet the work would never end: aab becomes abbaa, then
    // bbaabaa, which holds aab again. All three refusals leave the text alone and log a fault.
    EXPECT_EQ(replaced("aab", "ab", "bbaa"), "aab");
    EXPECT_EQ(log.faults().size(), 3U);
}

TEST(SUtilsTest, RecognisesTheShapeOfAnEmailAddress) {
    EXPECT_TRUE(SUtils::isEmail("a.b_1@c.de"));
    for (const char* text : {"", "a@b.c", "@b.cd", "a@b@c.de", "a.b@cd", "a-b@c.de", "ab.cd"}) {
        EXPECT_FALSE(SUtils::isEmail(text)) << text;
    }
}

TEST(SUtilsTest, PercentEncoding) {
    EXPECT_EQ(SUtils::urlEncode("aZ9 -é\n"), "aZ9%20%2D%C3%A9%0A");
    // Hex digits count as far as they go, so %9z is 9, a tab. A value of zero adds no byte.
    const Cases cases = {{"a%20b+", "a b+"}, {"%c3%A9", "é"}, {"a%00%zzb", "ab"},
                         {"%9zb", "\tb"},    {"a%A", "a\n"},  {"a%", "a"}};
    for (const auto& [text, decoded] : cases) EXPECT_EQ(SUtils::urlDecode(text), decoded) << text;
}

TEST(SUtilsTest, Base64) {
    const Cases pairs = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\0\xFB\xFF"s, "APv/"}};
    for (const auto& [bytes, text] : pairs) {
        EXPECT_EQ(SUtils::base64Encode(bytes), text);
        EXPECT_EQ(SUtils::base64Decode(text), bytes);
    }
    // Decoding stops at the first line feed or padding. A single leftover character carries 6
    // bits, too few for a byte, and is dropped.
    const Cases cut = {{"Zm9v\nYmFy", "foo"}, {"Zg==Zg==", "f"}, {"Zm9vY", "foo"}, {"Zm9", "fo"}};
    for (const auto& [text, bytes] : cut) EXPECT_EQ(SUtils::base64Decode(text), bytes) << text;
}

TEST(SUtilsTest, CompressesToRawDeflateAndSalvagesADamagedStream) {
    EXPECT_EQ(SUtils::gzcompress("a"), "\x4B\x04\x00"s);
    EXPECT_EQ(SUtils::gzcompress(""), "");
    std::string text;
    for (int i = 0; i < 3000; ++i) text += std::to_string(i * i);
    const std::string packed = SUtils::gzcompress(text);
    EXPECT_EQ(SUtils::gzdecompress(packed + "tail"), text);

    const std::string beginning = SUtils::gzdecompress(packed.substr(0, packed.size() / 2));
    EXPECT_GT(beginning.size(), text.size() / 4);
    EXPECT_TRUE(text.starts_with(beginning));
    EXPECT_EQ(SUtils::gzdecompress("\xFF\xFF"), "");
}

TEST(SUtilsTest, Checksums) {
    EXPECT_EQ(SUtils::crc32(""), "0");
    EXPECT_EQ(SUtils::crc32("123456789"), "3421780262");
    EXPECT_EQ(SUtils::md5("a"), "0cc175b9c0f1b6a831c399e269772661");

    MD5 digest;
    digest.update("a");
    digest.update("bc");
    // There is no digest until finalize(), and a second finalize() leaves it unchanged.
    EXPECT_EQ(digest.hexdigest(), "");
    EXPECT_EQ(digest.finalize().finalize().hexdigest(true), "900150983CD24FB0D6963F7D28E17F72");
}

}  // namespace
}  // namespace vaultlark
