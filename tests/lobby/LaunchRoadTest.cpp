/*
 * Follows a room from its cell through the title and into play, then back to the lobby, and checks
 * where its files are taken from on the way. Rooms are sketched by the fixture and put either into
 * the package with ship() or into the player's writable folder with copyRoom(), as a finished
 * download would be. The landmark seen in the first scene then tells which copy was opened. The
 * failing cases all end alike: the player is in the lobby, with one network error told.
 */
#include "lobby/LaunchRoad.h"

#include "LobbyFixture.h"
#include "lobby/RoomsCommon.h"
#include "stage/scene/Director.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/ImageView.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LaunchRoad = LobbyFixture;

TEST_F(LaunchRoad, TheTitleOffersStartThenContinueAndRestart) {
    ship("FireStation");
    Player& player = launch().open("FireStation");
    EXPECT_FALSE(player.sees("btn_continue") || player.sees("btn_restart"));
    EXPECT_EQ(player.stage().playingMusic(), "bgm.mp3");
    // Taking the first item is what the later checks build on: it puts the key in the bag and
    // leaves the state at 4.
    player.tap("Button_1").skipOpening().tap("mat");
    EXPECT_EQ(player.room().getAppName(), "Fire Station");
    EXPECT_EQ(player.room().getIconName(), "icon_fire.png");
    // This room has a class of its own; RoomsCommon is the generic one that other names get.
    EXPECT_EQ(dynamic_cast<RoomsCommon*>(&player.room()), nullptr);
    EXPECT_EQ(store().getInt("FireStationgame_state"), 4);

    // After the kill, what the title knows of the earlier play comes from the store.
    player.kill().relaunch().open("FireStation");
    EXPECT_FALSE(player.sees("Button_1"));
    // Cancelling the reset must leave the save whole, so that continuing still finds the key.
    player.tap("btn_restart").tap("btn_reset_cancel").tap("btn_continue");
    EXPECT_THAT(player.bag(), ElementsAre("key_i.png"));

    // The door leads to the ending, which raises the state to 5. The confirmed restart then
    // empties the bag and tells the opening again, but the room stays cleared.
    player.tap("door").tap("btn_next").open("FireStation").tap("btn_restart").tap("btn_reset_confirm");
    EXPECT_THAT(player.bag(), IsEmpty());
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_TRUE(player.sees("newbie_panel"));
    EXPECT_EQ(store().getInt("FireStationgame_state"), 5);
}

TEST_F(LaunchRoad, TheTitleSpeaksThePlayersLanguage) {
    const struct {
        Language language;
        const char* picture;
    } cases[] = {{Language::English, "img/ui/launch_en_bg.jpg"},
                 {Language::Chinese, "img/ui/launch_cn2_bg.jpg"},
                 {Language::Japanese, "img/ui/launch_jp_bg.jpg"},
                 {Language::Korean, "img/ui/launch_en_bg.jpg"}};
    // The sketch has only the English picture. The others must be added before ship(), which
    // copies the room as it is at that moment.
    room_.picture("img/ui/launch_cn2_bg.jpg").picture("img/ui/launch_jp_bg.jpg");
    ship("FireStation");
    for (const auto& [language, picture] : cases) {
        Player& player = launch({.language = language}).open("FireStation");
        // Korean has no picture of its own here and is expected to show the English one.
        EXPECT_EQ(player.node<ImageView>("bg").picture().texture, pictures().file(picture).texture)
            << picture;
    }
}

TEST_F(LaunchRoad, TheWayHomeIsAtTheTopLeftOfAnyScreen) {
    ship("FireStation");
    for (const Size screen : {Size{750, 1334}, Size{1080, 2400}}) {
        Player& player = launch({.screen = screen}).open("FireStation");
        const Rect button = player.node("btn_backhome").worldBounds();
        EXPECT_EQ(button.origin.x, 25);
        // Heights grow upwards, so this sum is the button's top edge. On the 1080x2400 screen,
        // with a design height of 1625, it lies at 1485.
        EXPECT_EQ(button.origin.y + button.size.height, director().designSize().height - 140);
    }
}

TEST_F(LaunchRoad, TheWayBackShowsTheRoomForThreeSeconds) {
    ship("FireStation");
    // 2.9 seconds fall just short of the three, and the 0.3 added below pass them.
    Player& player = launch().open("FireStation").tap("btn_backhome", Then::Hurry).wait(2.9);
    EXPECT_EQ(player.textOf("loading_text_name"), "Fire Station");
    EXPECT_FALSE(player.sees("dl_loading_bg"));
    player.wait(0.3);
    EXPECT_TRUE(isInLobby());
}

TEST_F(LaunchRoad, ThePackageComesBeforeADownloadUnlessTheRecordSaysOtherwise) {
    ship("Attic");
    Player& player = launch();
    SceneBuilder downloaded;
    sketchRoom(downloaded, "rug");
    // The writable folder belongs to the player, so the download can be laid there only after
    // launch().
    copyRoom(downloaded, player.writableFolder().path("games/Attic"));

    EXPECT_TRUE(player.open("Attic").start().sees("mat"));
    // The same name as before, but this kind of record must pass over the package's copy and open
    // the downloaded one.
    launchRoom({.roomName = "Attic", .kind = RecordKind::DownloadOnly});
    EXPECT_TRUE(player.step().start().sees("rug"));
}

TEST_F(LaunchRoad, TheWayHomeOpensTheFeaturedRoomOnItsOwnFiles) {
    ship("FireStation");
    SceneBuilder featured;
    sketchRoom(featured, "carousel");
    featured.scene("s00_startanim", {sketch::image("carousel")});
    // ship() would copy room_, so the featured room, a different sketch, is copied by hand into
    // the folder that the way home looks for.
    copyRoom(featured, package_.path("res/Nimbrel2023"));

    // Starts straight in the room, without a tap in the lobby.
    Player& player = launch({}, {.room = "FireStation"}).start().skipOpening();
    player.tap("btn_menu").tap("btn_home").tap("btn_home_confirm").start();
    EXPECT_EQ(player.room().getAppName(), "Zedozizu Land");
    // Only the featured sketch has a carousel, so seeing it shows that the files did not come from
    // FireStation.
    EXPECT_TRUE(player.sees("carousel"));
}

TEST_F(LaunchRoad, AnIncompleteDownloadIsRemoved) {
    // Either file alone is enough to make a download incomplete: the title's picture or its scene.
    for (const char* missing : {"img/ui/launch_continue_btn.png", "gamestart.csb"}) {
        Player& player = launch();
        copyRoom(room_, player.writableFolder().path("games/Bed"));
        std::filesystem::remove(player.writableFolder().path("games/Bed/") + missing);
        player.open("Bed").settle();
        EXPECT_TRUE(isInLobby());
        EXPECT_THAT(messages(), ElementsAre(kNetworkError));
        // The whole folder goes, not only what was incomplete in it.
        EXPECT_FALSE(player.writableFolder().has("games/Bed"));
    }
}

TEST_F(LaunchRoad, TheNetworkErrorIsToldInEveryLanguage) {
    const std::pair<Language, const char*> cases[] = {
        {Language::Chinese, "网络错误...请稍后再试"},
        {Language::Japanese, "ネットワークエラー...後でやり直してください"},
        {Language::Korean, "네트워크 고장이 나서 좀 이따가 다시 시도 해보세요."}};
    // English is left out, as the other tests compare with kNetworkError.
    for (const auto& [language, expected] : cases) {
        Player& player = launch({.language = language});
        copyRoom(room_, player.writableFolder().path("games/Bed"));
        std::filesystem::remove(player.writableFolder().path("games/Bed/img/ui/launch_continue_btn.png"));
        player.open("Bed").settle();
        EXPECT_THAT(messages(), ElementsAre(expected));
    }
}

TEST_F(LaunchRoad, ANameOnlyLikeARoomsGetsTheGenericRoom) {
    // Another case, a suffix and a prefix: only the exact name may choose the room's own class.
    for (const char* name : {"firestation", "FIRESTATION", "FireStation2", "xFireStation"}) {
        ship(name);
        Player& player = launch();
        // The lobby has no cells for these names, so the room is launched from a record instead of
        // by a tap.
        launchRoom({.roomName = name, .displayName = name});
        player.step().start();
        EXPECT_NE(dynamic_cast<RoomsCommon*>(&player.room()), nullptr) << name;
    }
}

TEST_F(LaunchRoad, NamesThatAreNotPlainNeverReachTheFileSystem) {
    // The empty and dotted names would stand for a folder itself or the one above it, and the
    // others hold a separator. In the last record the room's name is plain and only the archive's
    // name climbs out.
    const RoomRecord records[] = {{.roomName = ""},
                                  {.roomName = "."},
                                  {.roomName = ".."},
                                  {.roomName = "Bed/"},
                                  {.roomName = "a\\b"},
                                  {.roomName = "../games"},
                                  {.roomName = "Attic", .archiveName = "../../games/Bed/bgm.mp3"}};
    for (const RoomRecord& record : records) {
        Player& player = launch({}, {.contentUrl = "https://127.0.0.1:1/"});
        // Two folders up and down again, the last record's archive name would reach this very
        // file, so its content shows whether anything was written or removed there.
        player.writableFolder().write("games/Bed/bgm.mp3", "tune");
        launchRoom(record);
        player.settle();
        EXPECT_TRUE(isInLobby()) << record.roomName;
        EXPECT_THAT(messages(), ElementsAre(kNetworkError));
        EXPECT_EQ(player.writableFolder().read("games/Bed/bgm.mp3"), "tune");
        // The refusal comes before even the folder for downloads is made.
        EXPECT_FALSE(player.writableFolder().has("incoming"));
    }
}

TEST_F(LaunchRoad, ARoomThatCannotBeMadeLeadsBackToTheLobby) {
    ship("FireStation");
    // The fixture's lobby is a link to the built package. Removing it deletes only the link, and
    // the copy that replaces it can lose a file without harming the build that other tests share.
    std::filesystem::remove(package_.path("lobby"));
    std::filesystem::copy(builtPackagePath() + "/lobby", package_.path("lobby"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(package_.path("lobby/main_scene.csb"));
    // The title still opens; it is the start of the room that fails for want of main_scene.csb.
    launch().open("FireStation").start();
    EXPECT_TRUE(isInLobby());
    EXPECT_THAT(messages(), ElementsAre(kNetworkError));
    // A room that never came up must not count as started.
    EXPECT_EQ(store().getInt("FireStationgame_state"), 0);
}

}  // namespace
}  // namespace vaultlark
