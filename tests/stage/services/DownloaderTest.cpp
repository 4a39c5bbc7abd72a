/*
 * Downloads from local HTTPS and HTTP test servers and checks the file, the progress, the reason
 * for each failure and what is left on disk. The fixture starts a download whose callbacks fill
 * promises, and the tests wait on the matching futures. As those waits block the test's own
 * thread, the callbacks have to come from another one. Held and stalled responses let a test look
 * at a download that is still under way.
 */
#include "stage/services/Downloader.h"

#include <filesystem>
#include <future>

#include "ServicesFixture.h"
#include "support/TestServer.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::int64_t kBodyBytes = 200'000;

class DownloaderTest : public ServicesFixture {
protected:
    DownloaderTest() {
        // Running numbers make the content vary along its length, so a lost or misplaced piece
        // shows up in the comparison.
        for (int number = 0; std::ssize(body) < kBodyBytes; ++number) body += std::to_string(number);
        body.resize(kBodyBytes);
        server.serve("room.zip", body);
        plainServer.serve("room.zip", body);
        // Makes the certificate of this server the accepted one, so another HTTPS server is
        // refused. The restart puts the option into effect.
        options.certificateFile = server.certificateFile();
        restart();
    }

    void start(const std::string& url) {
        // The old downloader has to go before the promises its callbacks fill are replaced. A
        // promise can be set just once, so each start needs new ones, and a second ending would
        // throw.
        downloader.reset();
        halfWay = {};
        ending = {};
        const auto onProgress = [this](std::int64_t received, std::int64_t expected) {
            progress = {received, expected};
            // Needs a progress report at exactly 100,000 of the 200,000 bytes; tests that wait for
            // the half would hang without it.
            if (received * 2 == expected) halfWay.set_value();
        };
        downloader.emplace(
            url, writable.path("games/room.zip"),
            Downloader::Callbacks{onProgress, [this] { ending.set_value("success"); },
                                  [this](const std::string& why, auto) { ending.set_value(why); }});
    }

    std::string download(const std::string& url) {
        start(url);
        return ending.get_future().get();
    }

    // Finds a partial file under any name. The folder itself has to exist, as is_empty throws if
    // it doesn't.
    bool leftNothing() const { return std::filesystem::is_empty(writable.path("games")); }

    std::string body;
    TestServer server;
    TestServer plainServer{TestServer::Scheme::Http};
    std::pair<std::int64_t, std::int64_t> progress;
    std::promise<void> halfWay;
    std::promise<std::string> ending;
    // Declared last and so destroyed first, while the promises that its callbacks use still exist.
    std::optional<Downloader> downloader;
};

TEST_F(DownloaderTest, FetchesDirectlyAndThroughRedirects) {
    server.redirect("moved", "/room.zip");
    plainServer.redirect("secure", server.url("moved"));
    // The last address takes two redirects, from plain HTTP to HTTPS and on to the file. Each
    // round also has to replace an older file.
    for (const auto& url : {server.url("room.zip"), plainServer.url("room.zip"), plainServer.url("secure")}) {
        writable.write("games/room.zip", "old");
        EXPECT_EQ(download(url), "success") << url;
        EXPECT_TRUE(writable.read("games/room.zip") == body) << url;
        EXPECT_EQ(progress, std::pair(kBodyBytes, kBodyBytes));
    }
}

TEST_F(DownloaderTest, TheFileOnlyAppearsWhenItIsWhole) {
    server.serveHeld("room.zip", body);
    start(server.url("room.zip"));
    // Half of the body has arrived by now and the rest is held back, yet nothing may stand under
    // the final name.
    halfWay.get_future().wait();
    EXPECT_FALSE(writable.has("games/room.zip"));
    server.release();
    EXPECT_EQ(ending.get_future().get(), "success");
    EXPECT_TRUE(writable.read("games/room.zip") == body);
}

TEST_F(DownloaderTest, EveryFailureIsAnErrorAndLeavesNoFile) {
    const TestServer stranger;
    const std::string localFile = "file://" + package.write("secret", "x");
    server.serveCut("cut", body);
    server.redirect("loop", "/loop");
    server.redirect("downgrade", plainServer.url("room.zip"));
    plainServer.redirect("outside", "http://example.invalid/room.zip");
    plainServer.redirect("file", localFile);
    std::string otherName = server.url("room.zip");
    // Reaches the same server under a name that its certificate doesn't cover.
    otherName.replace(otherName.find("127.0.0.1"), 9, "localhost");

    // Plain HTTP is accepted for this machine alone. In the address with an @, the part before it
    // is user information and the host is what follows, so a test of how the address begins
    // wouldn't do.
    const std::pair<std::string, const char*> cases[] = {
        {server.url("missing"), "404"},
        {server.url("cut"), "bytes remaining"},
        {server.url("loop"), "too many redirects"},
        {server.url("downgrade"), "away from HTTPS"},
        {stranger.url("room.zip"), "certificate"},
        {otherName, "certificate"},
        {plainServer.url("outside"), "not an HTTPS"},
        {plainServer.url("file"), "not an HTTPS"},
        {"http://127.0.0.1.example.invalid/", "not an HTTPS"},
        {"http://127.0.0.1@example.invalid/", "not an HTTPS"},
        {localFile, "not an HTTPS"},
        {"", "not an HTTPS"},
    };
    for (const auto& [url, reason] : cases) {
        log.clear();
        EXPECT_THAT(download(url), HasSubstr(reason)) << url;
        EXPECT_TRUE(leftNothing()) << url;
        EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("room.zip"))) << url;
    }
    // Refused addresses are not even requested: the plain server saw the two requests it answered
    // with redirects, but not the target of the downgrade. The stranger got none, as its
    // certificate was refused first.
    EXPECT_THAT(plainServer.requests(), ElementsAre("outside", "file"));
    EXPECT_THAT(stranger.requests(), IsEmpty());
}

TEST_F(DownloaderTest, AStallBeforeOrWithinTheBodyIsAnError) {
    // Short enough for a quick test. One response never begins and the other stops within the
    // body, and both must count as a stall.
    options.downloadStallSeconds = 0.15;
    restart();
    server.stall("silent");
    server.serveHeld("held", body);
    for (const char* name : {"silent", "held"}) {
        EXPECT_THAT(download(server.url(name)), HasSubstr("stalled"));
        EXPECT_TRUE(leftNothing());
    }
}

TEST_F(DownloaderTest, AFolderThatCannotBeWrittenIsAnError) {
    // A plain file takes the place of the folder, so the target can't be created below it.
    writable.write("games", "a file in the way");
    EXPECT_THAT(download(server.url("room.zip")), HasSubstr("can't be written"));
}

TEST_F(DownloaderTest, DestroyingItCancelsWithoutACallback) {
    server.serveHeld("room.zip", body);
    start(server.url("room.zip"));
    halfWay.get_future().wait();
    downloader.reset();
    // Lets the rest of the body go after the downloader is destroyed; still no ending may arrive,
    // and neither a partial file nor a logged fault may remain.
    server.release();
    EXPECT_EQ(ending.get_future().wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    EXPECT_TRUE(leftNothing());
    EXPECT_THAT(log.faults(), IsEmpty());
}

}  // namespace
}  // namespace vaultlark
