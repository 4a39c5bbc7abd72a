// A room made of the test's own scene files and data, played on the real shared interface.
#pragma once

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>

#include "foundation/JsonValue.h"
#include "stage/services/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/SceneBuilder.h"

namespace vaultlark {

using namespace sketch;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class RoomTest : public testing::Test {
protected:
    RoomTest();
    // A fault that a test expects is taken with `takeFaults`; any other fails it.
    void TearDown() override;

    // Starts the room "Attic", and stays in its opening dialog.
    Player& begin();
    Player& play() { return begin().skipOpening(); }
    Player& player() { return *player_; }
    MainScene& room() { return player_->room(); }

    // The saved text under one of the room's keys.
    static std::string saved(const std::string& key) { return store().getString("Attic" + key); }
    std::vector<std::string> requirements();
    // Each gives what has come since it was last called.
    std::vector<std::string> takeSounds();
    std::vector<std::string> takeFaults();
    int shellRequests(std::string_view request) const;
    // The names of the scene and the windows over it, from the bottom up.
    std::vector<std::string> stack();
    bool showsFrame(std::string_view image, std::string_view frame);

    SceneBuilder folder;
    PlayerOptions options;
    std::string itemSettings = "{}";
    std::string hintPictures = "{}";
    // Runs at the end of the room's `setupStaticVars`.
    std::function<void(MainScene&)> setUpRoom;
    std::shared_ptr<DirectRoad> road;

private:
    LogCapture log_;
    std::optional<Player> player_;
    std::size_t soundsTaken_ = 0;
};

}  // namespace vaultlark
