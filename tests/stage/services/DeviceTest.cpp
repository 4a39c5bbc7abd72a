/*
 * Checks how a locale becomes a language, that a run can be replayed from its seed and start time,
 * and that a logged fault stays on one line.
 */
#include "ServicesFixture.h"

namespace vaultlark {
namespace {

using DeviceTest = ServicesFixture;

TEST(LanguageOfLocale, GoesByTheWholeCode) {
    // "kok_IN" begins with "ko" but is a different code, so it falls back to English, as the empty
    // locale does.
    const std::pair<const char*, Language> cases[] = {
        {"ja", Language::Japanese},     {"ko_KR.UTF-8", Language::Korean}, {"zh_TW", Language::Chinese},
        {"zh-Hans", Language::Chinese}, {"kok_IN", Language::English},     {"C.UTF-8", Language::English},
        {"", Language::English}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

TEST_F(DeviceTest, ASeedAndAStartTimeReplayExactly) {
    const auto drawsWith = [&](std::uint32_t seed) {
        options.seed = seed;
        restart();
        return std::vector{randomNumber(), randomNumber()};
    };
    options.wallClockStart = 1000;
    EXPECT_EQ(drawsWith(7), drawsWith(7));
    EXPECT_NE(drawsWith(7), drawsWith(8));
    // 60 frames of 1/30 second add 2 seconds to the start time.
    step(60);
    EXPECT_NEAR(wallClockSeconds(), 1002, 1e-6);
}

TEST_F(DeviceTest, ALogLineStaysOneLine) {
    // The newline and the escape byte each become a space, while the Chinese character is kept.
    logFault("{}: bad", "a\nb\x1b[2J灯");
    EXPECT_THAT(log.faults(), testing::ElementsAre("a b [2J灯: bad"));
}

}  // namespace
}  // namespace vaultlark
