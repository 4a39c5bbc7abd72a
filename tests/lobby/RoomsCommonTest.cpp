/*
 * Checks the generic room, which takes its texts, hints, opening, ending and first scene from a
 * data file named after the room with _sets behind it. The file is an object whose values are
 * themselves JSON kept in strings, hence the doubled escaping. Most tests write it into the
 * sketched room, ship that as Attic and start it from the lobby; two use a player with a maker of
 * their own instead. Whatever is missing or malformed falls back to built-in values, and what is
 * malformed is also logged.
 */
#include <algorithm>

#include "LobbyFixture.h"
#include "engine/LocalStringsManager.h"
#include "foundation/JsonValue.h"
#include "lobby/RoomsCommon.h"
#include "stage/widgets/ScrollView.h"
#include "stage/widgets/Text.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// What the opening says when no data file supplies its own info1.
constexpr char kBuiltInOpening[] = "Uncle: An incident happened in Baker Street!";

class DataFileRoom : public LobbyFixture {
protected:
    Player& startWith(std::string_view dataFile) {
        // Has to come before ship(), which copies the files that the room has by then. Scenes that
        // a test adds must be in place by then too.
        room_.file("Attic_sets", dataFile);
        ship("Attic");
        return launch().open("Attic").start();
    }
};

TEST_F(DataFileRoom, TakesItsStoryScenesAndEndingFromTheFile) {
    using namespace sketch;
    // The hatch leads to the end node, whose panel shows the ending's lines.
    room_.scene("s01", {clickPanel({spot("hatch", R"({"scene":["s01_over"]})")})})
        .scene("s01_over", {layout("end_dialog_panel", {text("end_dialog")}).size({750, 400}).at({0, 400})});
    // The list under "e" holds, in order, the opening lines, the ending lines, the end node and
    // the first scene. Here the opening tells info1 and info2, the ending tells info5, and play
    // starts in s01 instead of s00.
    Player& player = startWith(R"({
        "l":"{\"0\":{\"info1\":\"One\",\"info2\":\"Two\",\"info5\":\"Five\"}}",
        "i":"{}", "h":"[\"hint_1\"]", "a":"[\"answer_1\"]", "p":"{}",
        "e":"[[2],[[5,1]],\"s01_over\",\"s01\"]"})");
    EXPECT_EQ(player.textOf("dialogue_text"), "One");
    EXPECT_EQ(player.tap("newbie_panel").textOf("dialogue_text"), "Two");
    EXPECT_EQ(player.room().getTotalHintCount(), 1);

    player.skipOpening().tap("hatch");
    EXPECT_EQ(player.textOf("end_dialog"), "Five");
    // The 1 in [5,1] gives the line this yellow.
    EXPECT_EQ(player.node<Text>("end_dialog").textColor(), (Color{255, 255, 0}));
    // It was the only ending line, so the next tap goes on to the final scene.
    EXPECT_EQ(player.tap("end_dialog_panel").currentScene(), "UI_End_Grouped");
}

// The ending follows the end node's name as it is when each node shows, so a caller may rename it once the
// room is made.
TEST_F(DataFileRoom, EndsAtTheEndNodeNamedAfterItWasMade) {
    using namespace sketch;
    const auto dialog = [] {
        return layout("end_dialog_panel", {text("end_dialog")}).size({750, 400}).at({0, 400});
    };
    room_
        .scene("s01", {clickPanel({spot("old_end", R"({"scene":["s01_over"]})"),
                                   spot("new_end", R"({"scene":["s02_over"]})")})})
        .scene(
            "s01_over",
            {dialog(), clickPanel({spot("back", R"({"scene":["s01"]})").at({375, 1000}).size({120, 120})})})
        .scene("s02_over", {dialog()});
    // The file names s01_over as the end node; the maker below renames it after create() has read
    // this.
    room_.file("Attic_sets", R"({"l":"{\"0\":{\"info5\":\"Five\"}}",
        "i":"{}", "h":"[]", "a":"[]", "p":"{}", "e":"[[],[[5,1]],\"s01_over\",\"s01\"]"})");
    const auto renamed = [](const std::string& name) {
        RoomsCommon* room = RoomsCommon::create(name);
        // create() may return null, which is passed on as it is.
        if (room) room->setEndSceneName("s02_over");
        return room;
    };
    // This player is local and player_ stays empty, so fixture helpers that use player_ can't be
    // called here. It reads the room straight from room_, without ship().
    Player player(renamed, room_.path(), {.packagePath = package_.path()});
    player.open("Attic").start().skipOpening().tap("old_end");
    // The node named in the file is no longer the end: it tells no line and its panel takes no
    // tap.
    EXPECT_NE(player.textOf("end_dialog"), "Five");
    EXPECT_FALSE(player.canTap("end_dialog_panel"));

    // The same room then reaches the new end node and finishes there as usual.
    player.tap("back").tap("new_end");
    EXPECT_EQ(player.textOf("end_dialog"), "Five");
    EXPECT_EQ(player.tap("end_dialog_panel").currentScene(), "UI_End_Grouped");
}

TEST_F(DataFileRoom, WithoutAFileItTellsNoStoryAndCanBePlayedAtOnce) {
    ship("Attic");
    Player& player = launch().open("Attic").start();
    EXPECT_FALSE(player.sees("newbie_panel"));
    // No skipOpening() is needed, since no opening stands in the way.
    EXPECT_EQ(player.tap("mat").bag(), std::vector<std::string>{"key_i.png"});
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.room().getTotalHintCount(), 0);
    // The built-in text exists all the same; it is just not told.
    EXPECT_EQ(localText("info1"), kBuiltInOpening);
    const auto& page = player.tap("btn_hint").node<ScrollView>("scroll_hint").inner().children();
    // An empty page passes as well; what may not appear is a text with words or a child of another
    // kind.
    EXPECT_TRUE(std::ranges::all_of(page, [](const auto& shown) {
        const auto* words = dynamic_cast<const Text*>(shown.get());
        return words && words->text().empty();
    })) << "the bulb of a room without steps says something";
}

TEST_F(DataFileRoom, ItsSceneMakerMakesTheRoomOfTheEmptyName) {
    // The file's name is the room's name followed by _sets, so for this room only the ending
    // remains.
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
    // Only the hints are given. Unlike a room with no file at all, this one tells the built-in
    // opening.
    Player& player = startWith(R"({"h":"[\"hint_40\"]"})");
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.textOf("dialogue_text"), kBuiltInOpening);
    EXPECT_EQ(player.room().getHintOrder()->str(), R"(["hint_40"])");
    // The file names a hint that has no text, and the lookup gives a single space for it.
    EXPECT_EQ(localText("hint_40"), " ");
    EXPECT_EQ(JsonValue::parse(player.room().getS_LocalStrings())->objectForKey("19")->size(), 91);
}

TEST_F(DataFileRoom, AFileThatIsNoObjectIsLoggedAndIgnored) {
    // The file breaks off inside the value of "e", so it can't be parsed as a whole, and the
    // intact "l" before it is dropped too.
    Player& player = startWith(R"({"l":"{}","e":"[[1],[],)");
    EXPECT_THAT(log_.faults(), Contains(StartsWith("Attic_sets")));
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_EQ(player.textOf("dialogue_text"), kBuiltInOpening);
}

struct MalformedFile {
    std::string_view text;
    // Compared in full, so a changed wording in the log needs a change here.
    std::string_view fault;
    // A first scene that is no name opens no scene.
    bool opensItsScene = true;
};

class MalformedDataFile : public DataFileRoom, public testing::WithParamInterface<MalformedFile> {};

// Each file still plays, as forgivingly as before; the log says which key is wrong and how.
TEST_P(MalformedDataFile, IsLoggedWithItsKeyAndTheRoomStillPlays) {
    Player& player = startWith(GetParam().text);
    std::vector<std::string> faults = log_.faults();
    // Other faults in the log are not this test's concern. Of those about the data file there must
    // be exactly one.
    std::erase_if(faults, [](const std::string& fault) { return !fault.starts_with("Attic_sets"); });
    EXPECT_THAT(faults, ElementsAre(GetParam().fault));
    // Without a first scene there is no mat to tap, so the logged fault is all that can be
    // checked.
    if (!GetParam().opensItsScene) return;
    EXPECT_EQ(player.skipOpening().tap("mat").bag(), std::vector<std::string>{"key_i.png"});
}

// The cases go from the outside in: a value that is no string, a string whose content is broken or
// of the wrong kind, and a readable "e" with one wrong entry. The places in the messages count
// from 1, so place 4 is the first scene.
INSTANTIATE_TEST_SUITE_P(
    All, MalformedDataFile,
    testing::Values(
        MalformedFile{R"({"h":["hint_1"]})", R"(Attic_sets: "h" is not a string that holds a list in JSON)"},
        MalformedFile{R"({"l":7})", R"(Attic_sets: "l" is not a string that holds an object in JSON)"},
        MalformedFile{R"({"h":"[\"hint_1\""})", R"(Attic_sets: "h" does not hold a list in JSON)"},
        MalformedFile{R"({"p":"[]"})", R"(Attic_sets: "p" does not hold an object in JSON)"},
        MalformedFile{R"({"e":"[[1],[],"})", R"(Attic_sets: "e" does not hold a list in JSON)"},
        MalformedFile{R"({"e":"[[1],[],\"\",{\"s\":1}]"})",
                      R"(Attic_sets: "e": the first scene (place 4) is not a name)", false},
        MalformedFile{R"({"e":"[[1],[],[],\"s00\"]"})",
                      R"(Attic_sets: "e": the end node (place 3) is not a name)"},
        MalformedFile{R"({"e":"[1,[],\"\",\"s00\"]"})",
                      R"(Attic_sets: "e": the opening lines (place 1) is not a list)"}));

}  // namespace
}  // namespace vaultlark
