/*
 * Tests a bell that plays a fixed pattern of strokes over lowered music and can be answered only
 * when the pattern has ended. The strokes are read back from the list of played effects, which
 * keeps growing through a whole test.
 */
#include <gmock/gmock.h>

#include "engine/SettingsKeys.h"
#include "stage/services/Audio.h"
#include "stage/services/SettingsStore.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

constexpr char kBell[] = "s03_p06_OnceAction";

class BellTimelineTest : public testing::Test {
protected:
    BellTimelineTest() { player.enter(); }

    std::string strokesHeard() const {
        constexpr std::string_view kPrefix = "qiaozhong_effect_";
        std::string strokes;
        for (const std::string& effect : player.stage().playedEffects()) {
            // Takes the one character after the prefix, which tells the strokes apart.
            if (effect.starts_with(kPrefix)) strokes += effect[kPrefix.size()];
        }
        return strokes;
    }

    StandInPlayer player{"NewYear2019"};
};

TEST_F(BellTimelineTest, RingsItsPatternOverLoweredMusicAndOnlyThenTakesTaps) {
    // With the sound setting off the strokes must still be played and the music still lowered.
    store().setBool(keys::kSoundEnable, false);
    player.openGame(kBell).wait(0.6).tapOver("heard", Then::Hurry);
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.01F);
    player.closePopup();
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(strokesHeard(), "01");
    EXPECT_EQ(player.winsOf(kBell), 0);

    player.openGame(kBell).settle().tap("heard");
    // The list still holds the "01" of the run that was cut short, followed by the full pattern
    // 010010.
    EXPECT_EQ(strokesHeard(), "01010010");
    EXPECT_EQ(audio().musicVolume(), 1);
    EXPECT_EQ(player.winsOf(kBell), 1);
}

TEST_F(BellTimelineTest, LeavesMusicThatIsOffAloneAndNeverLeavesItLowered) {
    player.openGame(kBell).room().changeScene("s00");
    // The scene was left in mid pattern, so the volume has to come back by itself.
    player.settle();
    EXPECT_EQ(audio().musicVolume(), 1);

    store().setBool(keys::kMusicEnable, false);
    player.openGame(kBell);
    EXPECT_EQ(audio().musicVolume(), 1);
}

}  // namespace
}  // namespace vaultlark::standin
