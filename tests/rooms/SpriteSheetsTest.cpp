/*
 * Checks which of two rooms picks up a sprite frame that appears only after its title scene has
 * opened.
 */
#include <gtest/gtest.h>

#include "stage/render/Picture.h"
#include "support/LogCapture.h"
#include "support/standin/StandInPlayer.h"

namespace vaultlark::standin {
namespace {

TEST(SpriteSheets, OnlyARoomThatAsksForItReadsThemAgainAfterItsTitleScene) {
    for (const auto& [room, readsAgain] : {std::pair{"Book2023", true}, {"Cloth2023", false}}) {
        LogCapture missingFrames;
        StandInPlayer player(room);
        player.open(room);
        // Added between open and start, so the frame can be found only if starting the room reads
        // the sheets again.
        player.files().frames({"late.png"});
        player.start();
        EXPECT_EQ(static_cast<bool>(pictures().frame("late.png")), readsAgain) << room;
    }
}

}  // namespace
}  // namespace vaultlark::standin
