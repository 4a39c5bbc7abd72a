/*
 * Plays a small made-up game to check the item bag: picking up, selecting, combining and
 * previewing items, the pop-ups they open, and the boxes of the bag's table. Each test lays out
 * its folder and item settings before the game starts, then acts through the player or the room
 * and checks the bag, the stack of scenes and pop-ups, and the frames shown.
 */
#include <vector>

#include "RoomTest.h"
#include "stage/widgets/TableView.h"

namespace vaultlark {
namespace {

class Bag : public RoomTest {
protected:
    Bag() {
        folder.items({"rod_i.png", "hook_i.png", "line_i.png", "map_i.png"});
        folder.popup("map", {clickPanel({spot("road", R"({"scene":["s01"]})")})}).scene("s01", {});
    }

    Player& playWith(const std::vector<const char*>& items) {
        play();
        for (const char* item : items) room().getItem(item, false);
        return player();
    }

    // Looks two levels below the item panel and throws if no table is there, so that a changed
    // layout fails the test with a message.
    const TableView& table() {
        for (const auto& strip : player().node("item_panel").children()) {
            for (const auto& child : strip->children()) {
                if (const auto* table = dynamic_cast<const TableView*>(child.get())) return *table;
            }
        }
        throw PlayError("The bag has no table");
    }
};

TEST_F(Bag, APickedUpItemIsPreviewedSavedAndNotSelected) {
    // The same item twice, to show that `deleteItem` further down removes one copy and not both.
    folder.scene("s00", {clickPanel({spot("shelf", R"({"item":["rod_i.png","rod_i.png"]})")})});
    play().tap("shelf");
    EXPECT_THAT(takeSounds(), Contains("itemget.mp3"));
    EXPECT_TRUE(showsFrame("preview_img", "img/items/rod_p.png"));
    player().closePreview().selectItem("rod_i.png");
    EXPECT_FALSE(player().sees("preview_img"));
    EXPECT_TRUE(player().viewItem("rod_i.png").sees("preview_img"));

    player().quitAndContinue();
    EXPECT_EQ(saved("bagItemsString"), R"(["rod_i.png","rod_i.png"])");
    EXPECT_EQ(room().getUsingItemName(), "");
    room().deleteItem("rod_i.png");
    EXPECT_THAT(player().bag(), ElementsAre("rod_i.png"));
    EXPECT_TRUE(showsFrame("item", "img/items/rod_i.png"));
}

TEST_F(Bag, AMissingBoxFrameIsLoggedOnceHoweverOftenTheBagShows) {
    // Lists only the first of the two box frames. The second is missing each time the bag shows,
    // in three scenes, yet only one fault may be logged.
    folder.file("Pic01.plist",
                "<plist><dict><key>picture</key><string>Pic01.png</string><key>regions</key>"
                "<dict><key>img/ui/itembox_bg1@2x.png</key><string>0 0 1 1</string></dict>"
                "</dict></plist>");
    folder.scene("s00", {clickPanel({spot("door", R"({"scene":["s01"]})")})})
        .scene("s01", {clickPanel({spot("back", R"({"scene":["s00"]})")})});
    play().tap("door").tap("back");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("img/ui/itembox_bg2@2x.png")));
}

TEST_F(Bag, OnlyTheSelectedItemsRulesCombine) {
    itemSettings = R"({"rod_i.png":{"combine":["hook_i.png"],"combineItem":["line_i.png"],
                                    "hints":["hint_1","answer_1"],"tip":["locked"]}})";
    // The selected hook has no rules, so tapping the rod combines nothing, although the rod's rule
    // names the hook. The selection just moves to the rod, whose tip appears.
    playWith({"rod_i.png", "map_i.png", "hook_i.png"})
        .selectItem("hook_i.png")
        .tapItem("rod_i.png", Then::Hurry);
    EXPECT_EQ(room().getUsingItemName(), "rod_i.png");
    EXPECT_EQ(player().wait(1.5).textOf("tips_text"), "It is locked.");
    player().tapItem("map_i.png");
    EXPECT_EQ(room().getUsingItemName(), "map_i.png");
    EXPECT_THAT(player().bag(), ElementsAre("rod_i.png", "map_i.png", "hook_i.png"));
    // Now the rod is the selected one, so its rule applies: both items leave the bag, and the
    // result joins at the end, selected and previewed.
    player().selectItem("rod_i.png").tapItem("hook_i.png");
    EXPECT_THAT(player().bag(), ElementsAre("map_i.png", "line_i.png"));
    EXPECT_EQ(room().getUsingItemName(), "line_i.png");
    EXPECT_TRUE(showsFrame("preview_img", "img/items/line_p.png"));
    // The rule names `hint_1`, which is no longer in the saved order.
    EXPECT_EQ(saved("hintOrderString"), R"(["hint_2"])");
}

TEST_F(Bag, ACombinationWithoutAResultKeepsBothItems) {
    itemSettings = R"({"rod_i.png":{"combine":["hook_i.png"],"combineItem":[]}})";
    playWith({"rod_i.png", "hook_i.png"}).selectItem("rod_i.png").selectItem("hook_i.png");
    EXPECT_THAT(player().bag(), ElementsAre("rod_i.png", "hook_i.png"));
}

TEST_F(Bag, ThePreviewRuleOverridesTheCaller) {
    // With `true` the rod gets no preview although the caller passes true; with `false` the hook
    // gets one although the caller passes false. The hook comes last, as its preview would upset
    // the check before it.
    itemSettings = R"({"rod_i.png":{"getshowpreview":true},"hook_i.png":{"getshowpreview":false},
                       "map_i.png":{"pop":[]}})";
    play().room().getItem("rod_i.png", true);
    room().getItem("map_i.png", true);
    EXPECT_FALSE(player().sees("preview_img"));
    room().getItem("hook_i.png", false);
    EXPECT_TRUE(player().sees("preview_img"));
}

TEST_F(Bag, AnItemsPopupOpensOnceAndAgainHoweverItLeft) {
    itemSettings = R"({"map_i.png":{"pop":["map"]},"rod_i.png":{"pop":["lost"]}})";
    // The rod's pop-up does not exist, which costs one fault but does not block the map's. The
    // final tap finds the map's pop-up open and adds no second.
    playWith({"map_i.png", "rod_i.png"}).viewItem("rod_i.png").viewItem("map_i.png").tapItem("map_i.png");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("lost.csb")));
    EXPECT_THAT(stack(), ElementsAre("s00", "map"));
    // The pop-up goes in three ways: closed, left behind by a change of scene, and removed
    // straight from its parent. After each, viewing the item must open it again.
    player().closePopup().viewItem("map_i.png").tap("road").viewItem("map_i.png");
    EXPECT_THAT(stack(), ElementsAre("s01", "map"));
    player().top().removeFromParent();
    player().viewItem("map_i.png");
    EXPECT_THAT(stack(), ElementsAre("s01", "map"));
}

// Its script's "closeroot" frees the bag, as a close button does, whichever pop-up of the item it closes:
// the item's own, or one that the item's pop-up opened over itself.
TEST_F(Bag, APopupClosedByItsScriptLetsTheItemOpenItsPopupAgain) {
    folder
        .popup("map",
               {clickPanel({spot("fold", R"({"closeroot":true})"), spot("zoom", R"({"pop":["note"]})")})})
        .popup("note", {clickPanel({spot("done", R"({"closeroot":true})")})});
    itemSettings = R"({"map_i.png":{"pop":["map"]}})";
    // After `zoom` and `done` only the note has closed. The item's first pop-up is still there, so
    // the next view puts a second one above it.
    const std::pair<std::vector<std::string_view>, std::vector<std::string>> cases[] = {
        {{"fold"}, {"s00", "map"}},
        {{"zoom", "done"}, {"s00", "map", "map"}},
    };
    for (const auto& [taps, expected] : cases) {
        playWith({"map_i.png"}).viewItem("map_i.png");
        for (const std::string_view name : taps) player().tap(name);
        EXPECT_FALSE(room().getItemPoping()) << taps.back();
        player().viewItem("map_i.png");
        EXPECT_EQ(stack(), expected) << taps.back();
    }
}

TEST_F(Bag, EmptyBoxesMakeUpFour) {
    const std::pair<std::vector<const char*>, std::size_t> cases[] = {
        {{}, 4},
        {{"rod_i.png", "map_i.png", "hook_i.png"}, 4},
        {{"rod_i.png", "map_i.png", "hook_i.png", "line_i.png", "rod_i.png"}, 5}};
    for (const auto& [items, boxes] : cases) {
        playWith(items);
        // With 3 items, one empty box makes up 4: index 3 has a cell and index 4 has none. Five
        // items need no empty box.
        EXPECT_NE(table().visibleCell(boxes - 1), nullptr) << items.size();
        EXPECT_EQ(table().visibleCell(boxes), nullptr) << items.size();
    }
}

TEST_F(Bag, AFullBagScrollsBothWaysAndMarksTheSelection) {
    constexpr int kItems = 20;
    std::vector<std::string> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) items.push_back(fmt::format("gem{}_i.png", i));
    folder.items(items);
    play();
    for (const std::string& item : items) room().getItem(item, false);
    // From the first item to the twentieth, and then back to the second, the table has to scroll
    // in both directions.
    player().selectItem(items[0]).selectItem(items[19]);
    EXPECT_TRUE(showsFrame("item", "img/items/gem19_i.png"));
    EXPECT_TRUE(showsFrame("bg", "img/ui/itembox_bg1@2x.png"));
    player().selectItem(items[1]);
}

}  // namespace
}  // namespace vaultlark
