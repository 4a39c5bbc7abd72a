#include "LobbyFixture.h"
#include "engine/LocalStringsManager.h"
#include "foundation/JsonValue.h"
#include "lobby/RoomsCommon.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr char kBuiltInOpening[] = "Uncle: An incident happened in Baker Street!";

class DataFileRoom : public LobbyFixture {
protected:
    Player& startWith(std::string_view dataFile) {
        room_.file("Attic_sets", dataFile);
        ship("Attic");
        return launch().open("Attic").start();
    }
};

TEST_F(DataFileRoom, TakesItsStoryScenesAndEndingFromTheFile) {
    using namespace sketch;
    room_.scene("s01", {clickPanel({spot("hatch", R"({"scene":["s01_over"]})")})})
        .scene("s01_over", {layout("end_dialog_panel", {text("end_dialog")}).size({750, 400}).at({0, 400})});
    Player& player = startWith(R"({
        "l":"{\"0\":{\"info1\":\"One\",\"info2\":\"Two\",\"info5\":\"Five\"}}",
        "i":"{}", "h":"[\"hint_1\"]", "a":"[\"answer_1\"]", "p":"{}",
        "e":"[[2],[[5,1]],\"s01_over\",\"s01\"]"})");
    EXPECT_EQ(player.textOf("dialogue_text"), "One");
    EXPECT_EQ(player.tap("newbie_panel").textOf("dialogue_text"), "Two");
    EXPECT_EQ(player.room().getTotalHintCount(), 1);

    player.skipOpening().tap("hatch");
    EXPECT_EQ(player.textOf("end_dialog"), "Five");
    EXPECT_EQ(player.node<Text>("end_dialog").textColor(), (Color{255, 255, 0}));
    EXPECT_EQ(player.tap("end_dialog_panel").currentScene(), "UI_End_Grouped");
}

TEST_F(DataFileRoom, WithoutAFileItTellsNoStoryAndCanBePlayedAtOnce) {
    ship("Attic");
    Player& player = launch().open("Attic").start();
    EXPECT_FALSE(player.sees("newbie_panel"));
    EXPECT_EQ(player.tap("mat").bag(), std::vector<std::string>{"key_i.png"});
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.room().getTotalHintCount(), 0);
    EXPECT_EQ(localText("info1"), kBuiltInOpening);
}

TEST_F(DataFileRoom, ItsSceneMakerMakesTheRoomOfTheEmptyName) {
    room_.file("_sets", R"({"l":"{\"0\":{\"info1\":\"Nameless\"}}","e":"[[1],[],\"\",\"s00\"]"})");
    Player player(std::make_shared<DirectRoad>(
                      DirectRoad::SceneMaker([](const std::string&) { return RoomsCommon::createScene(); }),
                      room_.path()),
                  {.packagePath = package_.path()});
    player.open("").start();
    EXPECT_EQ(player.textOf("dialogue_text"), "Nameless");
    const auto& room = dynamic_cast<const RoomsCommon&>(player.room());
    EXPECT_EQ(room.getS_UDName(), "");
    EXPECT_EQ(room.getLastPos(), Vec2{});
    EXPECT_EQ(player.skipOpening().tap("mat").bag(), std::vector<std::string>{"key_i.png"});
}

TEST_F(DataFileRoom, AMissingKeyKeepsItsDefault) {
    Player& player = startWith(R"({"h":"[\"hint_40\"]"})");
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.textOf("dialogue_text"), kBuiltInOpening);
    EXPECT_EQ(player.room().getHintOrder()->str(), R"(["hint_40"])");
    EXPECT_EQ(localText("hint_40"), " ");
    EXPECT_EQ(JsonValue::parse(player.room().getS_LocalStrings())->objectForKey("19")->size(), 91);
}

TEST_F(DataFileRoom, AFileThatIsNoObjectIsLoggedAndIgnored) {
    Player& player = startWith(R"({"l":"{}","e":"[[1],[],)");
    EXPECT_THAT(log_.faults(), Contains(StartsWith("Attic_sets")));
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.textOf("dialogue_text"), kBuiltInOpening);
}

}  // namespace
}  // namespace vaultlark
