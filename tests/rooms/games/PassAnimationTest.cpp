/*
 * Opens a pop-up that hands over to the next one by itself after about a second.
 */
#include "support/standin/games/PassAnimation.h"

#include <gmock/gmock.h>

#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(PassAnimation, GivesWayToTheNextPopUpUnlessItIsClosedFirst) {
    const std::string pass = passAnimation().name;
    StandInPlayer player("Wenhuaji");
    EXPECT_EQ(player.enter().openGame(pass).wait(0.9).top().name(), pass);
    EXPECT_EQ(player.wait(0.2).top().name(), "s08_p02_2");
    // Closing leads straight to the scene, so the first pop-up was replaced and not just covered.
    EXPECT_EQ(player.closePopup().top().name(), "s00");

    // An early close also cancels the handover, or s08_p02_2 would be on top by now.
    EXPECT_EQ(player.openGame(pass).closePopup(Then::Hurry).wait(2).top().name(), "s00");
}

}  // namespace
}  // namespace vaultlark::standin
