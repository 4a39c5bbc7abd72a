/*
 * Plays the real lobby through a scripted player and checks what that player can see, tap and find
 * again after a restart. A test launches first, then either keeps the rooms that the lobby starts
 * with or replaces them through list() with records built by record(). Results are read from the
 * node tree, the settings store and the traces in the log. Where saved state matters, a test
 * writes or reads store keys around a relaunch, because the lobby takes them up as it is built.
 */
#include "lobby/GameLobby.h"

#include "LobbyFixture.h"
#include "foundation/JsonValue.h"
#include "lobby/PopupLayer.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/ImageView.h"
#include "stage/widgets/PageView.h"
#include "stage/widgets/Text.h"
#include "support/Aim.h"
#include "support/PlainPng.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Lobby : public LobbyFixture {
protected:
    static GameLobby& lobby() {
        // The cast to a reference throws std::bad_cast unless the running scene's first child is
        // the lobby, so this works only while the lobby is on show.
        return dynamic_cast<GameLobby&>(*director().runningScene()->children().front());
    }

    void list(const std::string& records) {
        // Each record brings its own trailing comma, so the array ends in one and the parser has
        // to accept it. Needs an earlier launch(), since player_ is dereferenced.
        lobby().updateScene(*JsonValue::parse("[" + records + "]"));
        player_->step();
    }

    static std::string record(const std::string& name, const std::string& more = {}) {
        // Doubled braces print as single ones, and {0} fills both names. `more` must start with a
        // comma; a key it repeats, such as icon_small, is meant to override the one written here.
        // The name goes in unescaped, so a quote or backslash in it would break the JSON.
        return fmt::format(R"({{"local_name":"{0}","app_name_en":"{0}","icon_small":"icon_ad.png"{1}}},)",
                           name, more);
    }

    std::string textIn(const std::string& cell, std::string_view name) const {
        // The search starts at the cell, because the cells share the names of their inner nodes.
        return find<Text>(&player_->node(cell), name)->text();
    }

    bool stateShows(const std::string& cell, std::string_view file) const {
        // Compares textures, not file names, so it relies on pictures() giving the same texture
        // for the same file.
        return find<ImageView>(&player_->node(cell), "cell_state")->picture().texture ==
               pictures().file(file).texture;
    }

    std::string question() const {
        // The sentence is found by its place as the container's last child; a node added after it
        // would make the cast throw.
        return dynamic_cast<Text&>(*player_->node("container").children().back()).text();
    }
};

TEST_F(Lobby, TheDesignSizeFollowsTheScreen) {
    const struct {
        Size screen, design;
        ResolutionPolicy policy;
    } cases[] = {{{1080, 1920}, {750, 1334}, ResolutionPolicy::ShowAll},
                 {{1080, 2400}, {731.25F, 1625}, ResolutionPolicy::NoBorder},
                 {{1536, 2048}, {1000, 4000.0F / 3}, ResolutionPolicy::NoBorder},
                 {{1000, 1625}, {1000, 1625}, ResolutionPolicy::NoBorder}};
    // A tall or wide screen keeps its shape within 1000 by 1625: 1080x2400 gets height 1625 and
    // width 1625 * 1080 / 2400 = 731.25, while 1536x2048 gets width 1000 and height 1000 * 2048 /
    // 1536 = 1333.3. A screen close to the shape of 750x1334 gets exactly that size, and ShowAll.
    for (const auto& [screen, design, policy] : cases) {
        launch({.screen = screen});
        EXPECT_FLOAT_EQ(director().designSize().width, design.width);
        EXPECT_FLOAT_EQ(director().designSize().height, design.height);
        EXPECT_EQ(director().resolutionPolicy(), policy);
    }
}

TEST_F(Lobby, TheBackgroundStopsTheClockAndAsksForTheReminder) {
    launch();
    road_->application().onBackground();
    // Has to be checked before the text is stored, since the traces pile up: without a text there
    // is no reminder to ask for.
    EXPECT_THAT(log_.traces(), Not(Contains(HasSubstr("localPushHint"))));
    store().setString("localPushHint", "Look up");
    road_->application().onBackground();
    EXPECT_FALSE(director().isAnimating());
    EXPECT_THAT(log_.traces(), Contains("XBridge::addLocalPush(21600, localPushHint, , , Look up, false)"));
    road_->application().onForeground();
    EXPECT_TRUE(director().isAnimating());
}

TEST_F(Lobby, CellsShowTheSavedProgressInTwoColumns) {
    Player& player = launch();
    // Kept as a copy, since the relaunch replaces the node it was read from.
    const Rect topLeft = player.node("Detect2024").worldBounds();
    store().setFloat("BedgameProgress", 0.5F);
    store().setInt("Bedgame_state", 4);
    store().setInt("Police2022game_state", 5);
    // Four rooms fit, so a position saved with a longer list is not taken.
    store().setFloat("lobby_scroll_offsetY", 1000);
    // The first launch has left traces too; the count below must see only those of the relaunch.
    log_.clear();
    player.relaunch();
    EXPECT_EQ(player.node("Detect2024").worldBounds(), topLeft);
    // Every room but the cleared one, the started one too.
    EXPECT_EQ(std::ranges::count(log_.traces(),
                                 "XBridge::addLocalPush(86400, unclearedPush, , , "
                                 "You have unfinished tasks, true)"),
              3);

    const auto at = [&](const char* cell) { return player.node(cell).position(); };
    EXPECT_EQ(at("FireStation"), (Vec2{9.5F, 15}));
    EXPECT_EQ(at("Bed"), (Vec2{375, 15}));
    // Heights grow upwards, so the row at y 15 is the lower one and these two rooms stand above
    // it.
    EXPECT_EQ(at("Detect2024"), (Vec2{9.5F, at("Police2022").y}));
    EXPECT_GT(at("Police2022").y, at("Bed").y);

    EXPECT_EQ(textIn("Bed", "game_progress_text"), "50%");
    // At a progress of 0.5 the bar is half as wide as its background. Doubling a float is exact,
    // so plain equality holds.
    EXPECT_EQ(find(&player.node("Bed"), "game_progress_bar")->contentSize().width * 2,
              find(&player.node("Bed"), "game_progress_bg")->contentSize().width);
    // Nothing was stored for this room, so it shows the picture of state 0.
    EXPECT_TRUE(stateShows("Detect2024", "playstate_0.png"));
    EXPECT_TRUE(stateShows("Bed", "playstate_4.png"));
    EXPECT_TRUE(stateShows("Police2022", "playstate_5.png"));
    EXPECT_THAT(log_.faults(), IsEmpty());
}

TEST_F(Lobby, TheQuestionNamesTheRoomInThePlayersLanguage) {
    const std::pair<Language, const char*> cases[] = {
        {Language::English, "Would you like to play \"Fire Station\"?"},
        {Language::Chinese, "你想玩\"消防署\"吗?"},
        {Language::Japanese, "\"消防署\"をプレイします?"},
        {Language::Korean, "Would you like to play \"소방서\"?"}};
    for (const auto& [language, expected] : cases) {
        Player& player = launch({.language = language}).tap("FireStation");
        EXPECT_EQ(question(), expected);
        // The open question blocks the cells beneath it; closing it must give them back.
        EXPECT_FALSE(player.canTap("Bed"));
        EXPECT_TRUE(player.tap("btn_close_1").canTap("Bed"));
    }
    // The player of the last pass, in Korean, is still running. The record has no Korean name, so
    // the English one is used, and its percent signs must come out as they are instead of being
    // taken as format directives.
    list(record("100%s %n"));
    player_->tap("100%s %n");
    EXPECT_EQ(question(), "Would you like to play \"100%s %n\"?");
}

TEST_F(Lobby, AKoreanNameIsTakenWheneverTheRecordHasOne) {
    launch({.language = Language::Korean});
    // The key's presence decides, not its content: an empty Korean name is shown empty, while a
    // record without the key falls back to app_name_en.
    list(record("Blank", R"(,"app_name_kr":"")") + record("Plain"));
    EXPECT_EQ(textIn("Blank", "game_name"), "");
    EXPECT_EQ(textIn("Plain", "game_name"), "Plain");
}

TEST_F(Lobby, AnInformationBoxGrowsWithItsTextAndCloses) {
    Player& player = launch();
    PopupLayer::popInfomation(lobby(), "", "One\nTwo\nThree");
    const Node& box = player.node("container");
    // The text is the box's last child, and the box is always 250 higher than it. `box` must not
    // be used after the tap below, which closes it.
    EXPECT_FLOAT_EQ(box.contentSize().height, box.children().back()->contentSize().height + 250);
    EXPECT_FALSE(player.sees("btn_confirm"));
    EXPECT_FALSE(player.tap("btn_close_0").sees("container"));
}

TEST_F(Lobby, ALinkOpensTheStoreAndARecordWithoutAnIconLeavesNoGap) {
    Player& player = launch();
    // The second icon_small overrides the one from record(), which leaves this record without an
    // icon and so without a cell.
    list(record("Unlisted", R"(,"icon_small":"")") +
         record("Ad", R"(,"dltype":"2","track_id_android":"x.y")"));
    EXPECT_FALSE(player.sees("Unlisted"));
    // The first column's place: the skipped record has not used it up.
    EXPECT_EQ(player.node("Ad").position().x, 9.5F);
    EXPECT_TRUE(player.sees("ad_panel"));
    player.tap("Ad").tap("btn_confirm");
    EXPECT_THAT(log_.traces(), Contains("XBridge::popProductViewController(x.y)"));
    EXPECT_TRUE(player.canTap("Ad"));
}

TEST_F(Lobby, ALongListScrollsAndComesBackWhereItWasLeft) {
    Player& player = launch();
    std::string records;
    // As links (dltype 2) these records need no room in the package when one is confirmed.
    for (int i = 0; i < 11; ++i) records += record(fmt::format("Room{}", i), R"(,"dltype":"2")");
    list(records);
    ASSERT_TRUE(player.canTap("Room0"));
    for (int swipe = 0; swipe < 4; ++swipe) player.drag(Vec2{300, 200}, Vec2{300, 1000});
    // The swipes start over the cells, and none of them may count as a tap.
    EXPECT_FALSE(player.sees("btn_confirm"));
    player.tap("Room10").tap("btn_confirm").kill().relaunch();

    // The relaunched lobby starts with its own list, so the long one is given again before the
    // place can be compared.
    list(records);
    EXPECT_TRUE(player.canTap("Room10"));
    EXPECT_FALSE(player.canTap("Room0"));
}

TEST_F(Lobby, TheBannerTurnsByItselfAndItsPagesTakeTaps) {
    package_.write("wide.png", plainPng(300, 100));
    Player& player = launch();
    list(record("Plain", R"(,"icon_big":"wide.png","dltype":"3")") +
         record("Live", R"(,"icon_big":"wide.png")"));
    const auto& banner = player.node<PageView>("banner");
    // The picture is 300x100; at the banner's width of 750 it is scaled by 2.5, which makes the
    // height 250.
    EXPECT_EQ(banner.contentSize(), (Size{750, 250}));
    // The first page belongs to the record with dltype 3, which asks nothing when tapped.
    EXPECT_FALSE(player.tapOver("banner", Then::Hurry).sees("btn_confirm"));

    player.wait(9);
    EXPECT_EQ(banner.currentPage(), 0);
    // The page still stood after 9 seconds and has turned by 12; the question about the second
    // record proves it. Another 11 seconds bring the banner round to the first page.
    player.wait(3).tapOver("banner", Then::Hurry);
    EXPECT_THAT(question(), HasSubstr("Live"));
    player.wait(11);
    EXPECT_EQ(banner.currentPage(), 0);
}

TEST_F(Lobby, TheMenuSavesTheSwitchesButStartsNoMusic) {
    Player& player = launch();
    player.tap("btn_menu").tap("btn_effect1").tap("btn_sound1").kill().relaunch();
    // The default is true, so a switch that was never saved fails here.
    EXPECT_FALSE(store().getBool("soundEnable", true));
    // This button can be tapped only if the relaunched menu shows the music as off, so it also
    // checks that the switch was read back.
    player.tap("btn_menu").tap("btn_sound0");
    EXPECT_TRUE(store().getBool("BGMEnable"));
    EXPECT_EQ(player.stage().playingMusic(), "");
    EXPECT_TRUE(player.tap("btn_close").canTap("Bed"));
}

}  // namespace
}  // namespace vaultlark
