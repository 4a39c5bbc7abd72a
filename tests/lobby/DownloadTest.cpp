// Downloads from a real HTTPS server on the loopback address.

#include <filesystem>
#include <tuple>

#include "LobbyFixture.h"
#include "lobby/DownLoadingScene.h"
#include "lobby/LaunchRoad.h"
#include "stage/services/SettingsStore.h"
#include "stage/widgets/GlyphText.h"
#include "support/TestServer.h"

namespace vaultlark {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Download : public LobbyFixture {
protected:
    // Calling it again in a test launches a new game against the same server, which keeps what it
    // serves and the requests it has seen.
    Player& connect() {
        return launch({.certificateFile = server_.certificateFile()}, {.contentUrl = server_.url()});
    }

    bool reachesTitle() {
        return comesTo([&] { return player_->sees("Button_1"); });
    }

    // The bar's width is measured against its background, and 0.49 to 0.51 counts as half, since
    // the held archive need not stop at exactly 50%.
    bool reachesHalfWay() {
        return comesTo([&] {
            const float share = player_->node("dl_loading_bar").contentSize().width /
                                player_->node("dl_loading_bg").contentSize().width;
            return std::abs(share - 0.5F) < 0.01F;
        });
    }

    // A plain string must match the whole message, and a matcher such as `HasSubstr` may be passed
    // for a part of it. A failed download must leave neither an installed room nor a half unpacked
    // one.
    void expectFailure(const testing::Matcher<std::string>& message = kNetworkError) {
        ASSERT_TRUE(comesTo([&] { return isInLobby(); }));
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_FALSE(player_->writableFolder().has("games/Bed"));
        EXPECT_FALSE(player_->writableFolder().has("incoming/Bed"));
    }

    // The lines are searched to the end, so the last match wins. Empty if there was none.
    std::string lastAdRequest() const {
        std::string last;
        for (const std::string& line : log_.traces()) {
            if (line.find("NativeAD") != std::string::npos) last = line;
        }
        return last;
    }

    bool isInstalled(const std::string& roomName) const {
        return std::filesystem::is_directory(player_->writableFolder().path("games/" + roomName));
    }

    TestServer server_;
};

TEST_F(Download, ShowsItsProgressThenOpensTheRoomAndKeepsIt) {
    Player& player = connect();
    server_.serveHeld("Bed.zip", archiveWith());
    player.open("Bed");
    ASSERT_TRUE(reachesHalfWay());
    EXPECT_THAT(player.node<GlyphText>("dl_loading_text").text(),
                testing::MatchesRegex("(49|50)\\.[0-9][0-9]%"));
    server_.release();
    ASSERT_TRUE(reachesTitle());
    EXPECT_EQ(lastAdRequest(), "XBridge::hideNativeAD()");

    player.start().skipOpening().tap("mat").quitAndContinue();
    EXPECT_THAT(player.bag(), ElementsAre("key_i.png"));
    // The single request shows that the second visit was played from the stored room.
    EXPECT_THAT(server_.requests(), ElementsAre("Bed.zip"));
}

TEST_F(Download, ShowsNoProgressBeforeTheServerAnswers) {
    Player& player = connect();
    server_.stall("Bed.zip");
    player.open("Bed").step(10);
    // This is the text from before any progress, as `downloadProgress` writes "0.00%" once the
    // size is known.
    EXPECT_EQ(player.node<GlyphText>("dl_loading_text").text(), "0%");
    EXPECT_EQ(player.node("dl_loading_bar").contentSize().width, 0);
}

// The real server never sends more than it announces, so the bar's rule is tried by itself.
TEST(DownloadProgressTest, IsTheShareOfTheAnnouncedSizeAndNeverMoreThanAll) {
    // Two decimals are kept, so 1 of 3 bytes gives "33.33%". The last case has received 250 of
    // 100, which is cut to a share of 1.
    const std::tuple<std::int64_t, std::int64_t, float, std::string_view> cases[] = {
        {0, 100, 0, "0.00%"}, {1, 3, 1.F / 3, "33.33%"}, {100, 100, 1, "100.00%"}, {250, 100, 1, "100.00%"}};
    for (const auto& [received, expected, share, text] : cases) {
        const auto progress = downloadProgress(received, expected);
        ASSERT_TRUE(progress) << received;
        EXPECT_FLOAT_EQ(progress->share, share) << received;
        EXPECT_EQ(progress->text, text) << received;
    }
    // An announced size of zero or less gives no progress at all, so nothing is divided by it.
    EXPECT_FALSE(downloadProgress(5, 0));
    EXPECT_FALSE(downloadProgress(5, -1));
}

// The limit is three characters: "zp" is replaced by the room's own name and "zip" is fetched as
// it stands. Nothing is served, so each try ends in the lobby and only the request counts.
TEST_F(Download, AnArchiveNameTooShortToBeOneFetchesTheRoomsName) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Bed.zip"}, {"z", "Bed.zip"}, {"zp", "Bed.zip"}, {"zip", "zip"}, {"Attic.zip", "Attic.zip"}};
    for (const auto& [archive, fetched] : cases) {
        connect();
        launchRoom({.roomName = "Bed", .archiveName = archive});
        ASSERT_TRUE(comesTo([&] { return isInLobby(); })) << archive;
        EXPECT_EQ(server_.requests().back(), fetched);
    }
}

TEST_F(Download, EachFailureEndsInTheLobbyAndTheNextTryWorks) {
    // "not found" arranges nothing and so must stay first, because the server outlives the loop
    // and each round ends by serving a good archive.
    const std::pair<const char*, std::function<void()>> failures[] = {
        {"not found", [] {}},
        {"cut connection", [&] { server_.serveCut("Bed.zip", archiveWith()); }},
        {"no archive", [&] { server_.serve("Bed.zip", "<html>"); }},
        {"damaged last entry",
         [&] {
             server_.serve("Bed.zip", archiveWith({{"Bed/z", "z", ZipDamage::WrongChecksum}}));
         }},
        {"parent step",
         [&] {
             server_.serve("Bed.zip", archiveWith({{"../../games/Attic/bgm.mp3", "noise"}}));
         }},
        {"only another room", [&] {
             server_.serve("Bed.zip", zipOf({{"Attic/bgm.mp3", "noise"}}));
         }}};
    for (const auto& [name, arrange] : failures) {
        SCOPED_TRACE(name);
        Player& player = connect();
        // A file of another room, which no archive for Bed may touch. The good archive below also
        // carries an entry for it, and this one must be passed over while the rest is installed.
        player.writableFolder().write("games/Attic/bgm.mp3", "tune");
        arrange();
        player.open("Bed");
        expectFailure();

        server_.serve("Bed.zip", archiveWith({{"Attic/bgm.mp3", "noise"}}));
        player.open("Bed");
        EXPECT_TRUE(reachesTitle());
        EXPECT_EQ(player.writableFolder().read("games/Attic/bgm.mp3"), "tune");
    }
}

TEST_F(Download, AnUntrustedServerIsNeverAsked) {
    Player& player = launch({}, {.contentUrl = server_.url()});
    server_.serve("Bed.zip", archiveWith());
    player.open("Bed");
    expectFailure();
    // The connection is given up while the certificate is checked, before any request is sent.
    EXPECT_THAT(server_.requests(), IsEmpty());
}

TEST_F(Download, WithoutAServerTheLogNamesTheOption) {
    launch().open("Bed");
    expectFailure();
    EXPECT_THAT(log_.faults(), Contains(HasSubstr("--content-url")));
}

TEST_F(Download, AfterAKillHalfWayTheRoomIsFetchedAgain) {
    Player& player = connect();
    server_.serveHeld("Bed.zip", archiveWith());
    player.open("Bed");
    ASSERT_TRUE(reachesHalfWay());
    player.kill();
    // As a kill during the unpacking would leave it.
    player.writableFolder().write("incoming/Bed/Bed/stale.csb", "{");

    server_.release();
    player.open("Bed");
    EXPECT_TRUE(reachesTitle());
    // The second request shows that the room is fetched anew, and the stale file planted above
    // must not be installed with it.
    EXPECT_THAT(server_.requests(), ElementsAre("Bed.zip", "Bed.zip"));
    EXPECT_FALSE(player.writableFolder().has("games/Bed/stale.csb"));
}

// Only one game runs on a data folder, so whatever lies there at start is left by a killed one.
TEST_F(Download, HalfUnpackedRoomsOfAKilledGameAreClearedAtStart) {
    Player& player = connect();
    const TempFolder& data = player.writableFolder();
    data.write("incoming/Attic/Attic/half.png", "x");
    data.write("incoming/Bed/Bed.zip", "arriving");
    player.kill().relaunch();
    EXPECT_FALSE(data.has("incoming"));

    server_.serve("Bed.zip", archiveWith());
    player.open("Bed");
    EXPECT_TRUE(reachesTitle());
}

TEST_F(Download, AnArchiveThatUnpacksToMoreThanItMayIsRefusedForStorage) {
    Player& player = connect();
    // The entry below has (2 + 1) << 20 = 3145728 bytes, so it breaks a limit of 2 megabytes and
    // fits the doubled limit of 4.
    constexpr int kLimitMegabytes = 2;
    store().setInt("unpackLimitMegabytes", kLimitMegabytes);
    // A few kilobytes that unpack to more than the limit.
    server_.serve("Bed.zip", archiveWith({{"Bed/bomb", std::string((kLimitMegabytes + 1) << 20, '\0')}}));
    player.open("Bed");
    expectFailure(HasSubstr("room could not be stored"));
    EXPECT_THAT(log_.faults(), Contains(HasSubstr("would unpack to more than")));

    store().setInt("unpackLimitMegabytes", kLimitMegabytes * 2);
    player.open("Bed");
    EXPECT_TRUE(reachesTitle());
}

TEST_F(Download, AStrayFileInTheRoomsPlaceIsReplacedAndNothingElse) {
    Player& player = connect();
    server_.serve("Bed.zip", archiveWith());
    player.writableFolder().write("games/Bed", "stray");
    player.open("Bed");
    EXPECT_TRUE(reachesTitle());
    EXPECT_TRUE(isInstalled("Bed"));

    // A link is no plain file, and what it leads to stays as it was.
    const TempFolder elsewhere;
    // `write` returns the path of the new file, so the link leads to a plain file outside the data
    // folder.
    std::filesystem::create_symlink(elsewhere.write("Attic", "kept"),
                                    player.writableFolder().path("games/Attic"));
    server_.serve("Attic.zip", archiveWith({}, "Attic"));
    player.quit().relaunch().open("Attic");
    ASSERT_TRUE(comesTo([&] { return isInLobby(); }));
    EXPECT_EQ(elsewhere.read("Attic"), "kept");
    // `is_directory` follows the link to a plain file, so it is false as long as no room was put
    // in its place.
    EXPECT_FALSE(isInstalled("Attic"));
}

TEST_F(Download, ARoomNameReachesTheServerAsItStands) {
    // Unescaped, "?" would begin a query, "#" a fragment, and "%41" would be read as "A", so each
    // would ask for another file.
    for (const std::string name : {"Fire x", "Fire?x=1#y", "Fire%41+&"}) {
        SCOPED_TRACE(name);
        Player& player = connect();
        server_.serve(name + ".zip", archiveWith({}, name));
        player.open(name);
        EXPECT_TRUE(reachesTitle());
        EXPECT_TRUE(isInstalled(name));
        EXPECT_EQ(server_.requests().back(), name + ".zip");
    }
}

}  // namespace
}  // namespace vaultlark
