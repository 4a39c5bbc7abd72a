/*
 * Taps a gong repeatedly and compares its background with the expected picture; the first tap
 * already shows picture 1, and the tap after picture 3 wraps round to 0.
 */
#include <gmock/gmock.h>

#include "stage/widgets/Layout.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(Gong, CyclesThroughItsFourPictures) {
    constexpr char kGong[] = "s03_p08_damo_luo";
    StandInPlayer player("NewYear2019");
    player.enter().openGame("s03_p08");
    for (const int number : {1, 2, 3, 0, 1}) {
        EXPECT_EQ(player.tap(kGong).node<Layout>(kGong).backgroundPicture().region,
                  pictures().frame("img/items/s03_p08_damoluo" + std::to_string(number) + ".png").region);
    }
}

}  // namespace
}  // namespace vaultlark::standin
