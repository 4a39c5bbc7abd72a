/*
 * Scrambles text under a 32-bit key and checks that it comes back only when key and bytes both
 * match. The tests go from a fixed stored form, through round trips and damage, to the save data
 * helpers, which take their key from the settings. Whatever can't be restored comes back as an
 * empty string.
 */
#include "foundation/Scrambler.h"

#include "foundation/SUtils.h"
#include "stage/services/SettingsStore.h"
#include "support/OnStage.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using ScramblerTest = OnStage;

constexpr std::uint32_t kKey = 0xA1B2C3D4;

// The seed 0x0102, the chained words of "hello" and their checksum, worked out apart from the scrambler.
TEST_F(ScramblerTest, ReadsTheStoredFormat) {
    const std::string stored = "\xD6\xC2\xB2\xA1\xBE\xA7\xDE\xCD\x05\x64\x6C\x6C\x1D\xB5\x13\xFF"s;
    EXPECT_EQ(qvdencrypt(stored, kKey), "hello");
    EXPECT_EQ(qvdencrypt(stored + "xy", kKey), "hello");
    EXPECT_EQ(qvdencrypt(stored.substr(0, 11), kKey), "");
}

TEST_F(ScramblerTest, RoundTripsInWholeWords) {
    // Text is filled up to whole 4-byte words and gains 8 bytes: fives takes 8 + 8 = 16. An empty
    // text stays empty.
    const std::pair<std::string, std::size_t> cases[] = {
        {"", 0}, {"a", 12}, {"four", 12}, {"fives", 16}, {"灯火", 16}};
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(qvencrypt(text, kKey).size(), bytes) << text;
        EXPECT_EQ(qvdencrypt(qvencrypt(text, kKey), kKey), text);
    }
    // The filling is zero bytes, so reading ends at the first one and the rest of this text is
    // lost.
    EXPECT_EQ(qvdencrypt(qvencrypt("cut\0here"s, kKey), kKey), "cut");
}

TEST_F(ScramblerTest, AnyFlippedBitIsNoticed) {
    const std::string scrambled = qvencrypt(std::string(200, 's'), kKey);
    for (std::size_t bit = 0; bit < scrambled.size() * 8; ++bit) {
        std::string damaged = scrambled;
        damaged[bit / 8] ^= static_cast<char>(1 << bit % 8);
        ASSERT_EQ(qvdencrypt(damaged, kKey), "") << bit;
    }
}

TEST_F(ScramblerTest, SaveDataFollowsTheKeyInTheSettings) {
    const std::string underBuiltInKey = SUtils::saveDataEncode("saved game");
    EXPECT_EQ(SUtils::saveDataDecode(underBuiltInKey), "saved game");
    // The key is looked up at each call, so data saved under the earlier key is no longer
    // readable.
    store().setInt(kSaveDataKeySetting, 42);
    EXPECT_EQ(SUtils::saveDataDecode(underBuiltInKey), "");
    EXPECT_EQ(qvdencrypt(SUtils::saveDataEncode("saved game"), 42), "saved game");
}

TEST_F(ScramblerTest, WithoutAShellThereIsNoKeyStream) {
    EXPECT_EQ(SUtils::qvDecode("text"), "");
    EXPECT_EQ(SUtils::encodeHeader("a", "b"), "");
}

}  // namespace
}  // namespace vaultlark
