#include "lobby/LaunchRoad.h"

#include "LobbyFixture.h"
#include "lobby/RoomsCommon.h"
#include "stage/services/SettingsStore.h"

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
    player.tap("Button_1").skipOpening().tap("mat");
    EXPECT_EQ(player.room().getAppName(), "Fire Station");
    EXPECT_EQ(player.room().getIconName(), "icon_fire.png");
    EXPECT_EQ(dynamic_cast<RoomsCommon*>(&player.room()), nullptr);
    EXPECT_EQ(store().getInt("FireStationgame_state"), 4);

    player.kill().relaunch().open("FireStation");
    EXPECT_FALSE(player.sees("Button_1"));
    player.tap("btn_restart").tap("btn_reset_cancel").tap("btn_continue");
    EXPECT_THAT(player.bag(), ElementsAre("key_i.png"));

    player.tap("door").tap("btn_next").open("FireStation").tap("btn_restart").tap("btn_reset_confirm");
    EXPECT_THAT(player.bag(), IsEmpty());
    EXPECT_EQ(player.currentScene(), "s00");
    EXPECT_TRUE(player.sees("newbie_panel"));
    EXPECT_EQ(store().getInt("FireStationgame_state"), 5);
}

TEST_F(LaunchRoad, TheWayBackShowsTheRoomForThreeSeconds) {
    ship("FireStation");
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
    copyRoom(downloaded, player.writableFolder().path("games/Attic"));

    EXPECT_TRUE(player.open("Attic").start().sees("mat"));
    launchRoom({.roomName = "Attic", .kind = RecordKind::DownloadOnly});
    EXPECT_TRUE(player.step().start().sees("rug"));
}

TEST_F(LaunchRoad, TheWayHomeOpensTheFeaturedRoomOnItsOwnFiles) {
    ship("FireStation");
    SceneBuilder featured;
    sketchRoom(featured, "carousel");
    featured.scene("s00_startanim", {sketch::image("carousel")});
    copyRoom(featured, package_.path("res/Nimbrel2023"));

    Player& player = launch({}, {.room = "FireStation"}).start().skipOpening();
    player.tap("btn_menu").tap("btn_home").tap("btn_home_confirm").start();
    EXPECT_EQ(player.room().getAppName(), "Zedozizu Land");
    EXPECT_TRUE(player.sees("carousel"));
}

TEST_F(LaunchRoad, AnIncompleteDownloadIsRemoved) {
    for (const char* missing : {"img/ui/launch_continue_btn.png", "gamestart.csb"}) {
        Player& player = launch();
        copyRoom(room_, player.writableFolder().path("games/Bed"));
        std::filesystem::remove(player.writableFolder().path("games/Bed/") + missing);
        player.open("Bed").settle();
        EXPECT_TRUE(isInLobby());
        EXPECT_THAT(messages(), ElementsAre(kNetworkError));
        EXPECT_FALSE(player.writableFolder().has("games/Bed"));
    }
}

TEST_F(LaunchRoad, NamesThatAreNotPlainNeverReachTheFileSystem) {
    const RoomRecord records[] = {{.roomName = ""},
                                  {.roomName = "."},
                                  {.roomName = ".."},
                                  {.roomName = "Bed/"},
                                  {.roomName = "a\\b"},
                                  {.roomName = "../games"},
                                  {.roomName = "Attic", .archiveName = "../../games/Bed/bgm.mp3"}};
    for (const RoomRecord& record : records) {
        Player& player = launch({}, {.contentUrl = "https://127.0.0.1:1/"});
        player.writableFolder().write("games/Bed/bgm.mp3", "tune");
        launchRoom(record);
        player.settle();
        EXPECT_TRUE(isInLobby()) << record.roomName;
        EXPECT_THAT(messages(), ElementsAre(kNetworkError));
        EXPECT_EQ(player.writableFolder().read("games/Bed/bgm.mp3"), "tune");
        EXPECT_FALSE(player.writableFolder().has("incoming"));
    }
}

TEST_F(LaunchRoad, ARoomThatCannotBeMadeLeadsBackToTheLobby) {
    ship("FireStation");
    std::filesystem::remove(package_.path("lobby"));
    std::filesystem::copy(builtPackagePath() + "/lobby", package_.path("lobby"),
                          std::filesystem::copy_options::recursive);
    std::filesystem::remove(package_.path("lobby/main_scene.csb"));
    launch().open("FireStation").start();
    EXPECT_TRUE(isInLobby());
    EXPECT_THAT(messages(), ElementsAre(kNetworkError));
    EXPECT_EQ(store().getInt("FireStationgame_state"), 0);
}

}  // namespace
}  // namespace vaultlark
