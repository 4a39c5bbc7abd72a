// What every room class has beyond its sheet: its own scene maker, and in the later rooms of the ninth series
// the finger's last point.
#include <gmock/gmock.h>

#include <algorithm>

#include "lobby/RoomRegistry.h"
#include "rooms/common/RoomFrame.h"
#include "stage/desktop/Headless.h"
#include "stage/services/Files.h"
#include "support/Player.h"
#include "support/TempFolder.h"

namespace vaultlark {
namespace {

// Rooms whose scene maker hands its argument on as the app name. For the others getAppName must
// stay empty.
constexpr std::string_view kNamedByTheirSceneMaker[] = {
    "School2019", "Sleepy2019", "NewYear2019", "Halloween", "Summer",   "Hanabi",   "LoveStory",
    "NightPark",  "FathersDay", "Summer2019",  "Pudao2019", "Baby2019", "Moon2019", "CandyShop"};

// Rooms that must be a LastPosRoom. The test compares both ways, so a room that gains or loses
// that base has to be added or removed here.
constexpr std::string_view kKeepingTheLastPoint[] = {
    "Rapunzel2024", "Sakura2024", "Cook2024",   "LongGong2024", "Fox2024",   "Viking2024", "Part2024",
    "GYM2024",      "Secret2024", "Garden2024", "Rain2024",     "Store2024", "Den2024",    "Water2024",
    "Cafe2024",     "Qixi2024",   "Wine2024",   "Lib2024",      "Camp2024",  "Farm2024",   "Vegas2024",
    "Desert2024",   "Iza2024",    "Makeup2024", "Temple2024"};

bool isAmong(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

// Finds the room as the scene's first child. It gives null for a null scene, for one without
// children and for a child of another type, so the caller needs only one check.
MainScene* roomIn(Scene* scene) {
    return scene && !scene->children().empty() ? dynamic_cast<MainScene*>(scene->children()[0].get())
                                               : nullptr;
}

// On the shared interface alone: each room starts without its scenes.
TEST(RoomClass, MakesASceneWithARoomOfItsOwnThatOnlyTheOldestNameAndTheLaterKeepAFinger) {
    // Declared before the stage so that the folder outlives the stage that writes to it.
    const TempFolder writable;
    Headless stage({.packagePath = builtPackagePath(), .writablePath = writable.path()});
    files().setSearchPaths({"lobby"});
    for (const RoomClass& roomClass : RoomRegistry::all()) {
        Scene* scene = roomClass.createScene("Shown as");
        MainScene* room = roomIn(scene);
        // An assertion rather than an expectation, as the lines below dereference the room.
        ASSERT_NE(room, nullptr) << roomClass.name;
        director().replaceScene(scene);
        stage.step();
        EXPECT_EQ(room->getS_UDName(), roomClass.name);
        EXPECT_EQ(room->getAppName(), isAmong(roomClass.name, kNamedByTheirSceneMaker) ? "Shown as" : "")
            << roomClass.name;
        // The cast gives null for a room without the finger, which is the very thing compared with
        // the list.
        const auto* finger = dynamic_cast<const LastPosRoom*>(room);
        EXPECT_EQ(finger != nullptr, isAmong(roomClass.name, kKeepingTheLastPoint)) << roomClass.name;
        if (finger) {
            // Nothing has been touched yet, so the last point must still be the default one.
            EXPECT_EQ(finger->getLastPos(), Vec2{});
        }
    }
}

}  // namespace
}  // namespace vaultlark
