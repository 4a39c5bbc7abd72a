/*
 * Checks how names become pictures: through search paths, from sheets of frames, from files read
 * afresh, and under a memory budget. Most tests write files into the fixture's folder, ask
 * pictures() for them and compare sizes, textures or drawn pixels. A refusal has to give an empty
 * result and one log line, which expectOneFaultAbout checks and clears. Reading a picture's size
 * and decoding its pixels are separate steps, so damage may show only on drawing.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>

#include "DrawingTest.h"
#include "stage/render/Sprite.h"
#include "stage/services/Files.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using namespace std::chrono_literals;

// Fails, rather than hangs, when the call waits in opening the pipe: a writer that comes and goes lets it go.
template <class Call>
void expectNoWaitFor(const std::string& pipe, const Call& call) {
    // Runs on a thread of its own so that this one can watch the time.
    std::future<void> done = std::async(std::launch::async, call);
    if (done.wait_for(10s) == std::future_status::ready) return done.get();
    ADD_FAILURE() << "waits for a writer to " << pipe;
    // Opening for writing lets a blocked reader through, and closing at once gives it an end of
    // file. The non-blocking flag keeps this call from waiting itself if no reader is there.
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    done.get();
}

class PictureCacheTest : public DrawingTest {
protected:
    // Describes a sheet with the single frame key.png. The region reads x, y, width and height,
    // and the picture's path is relative to the sheet's folder.
    void writeSheet(std::string_view name, const std::string& picture, const std::string& region) const {
        writeList(name, "<key>picture</key><string>" + picture + "</string><key>regions</key><dict>" +
                            "<key>key.png</key><string>" + region + "</string></dict>");
    }
};

TEST_F(PictureCacheTest, ANameMeansTheFileOfTheCurrentSearchPaths) {
    folder_.write("one/wall.png", plainPng(10, 20));
    folder_.write("two/wall.png", plainPng(30, 40));
    files().setSearchPaths({"one"});
    EXPECT_EQ(pictures().file("wall.png").size(), (Size{10, 20}));
    // Asking twice gives the same texture, not an equal copy.
    EXPECT_EQ(pictures().file("wall.png").texture, pictures().file("wall.png").texture);
    files().setSearchPaths({"two"});
    // The cache must go by the file that was found: going by the name would bring back the 10 by
    // 20 picture.
    EXPECT_EQ(pictures().file("wall.png").size(), (Size{30, 40}));
}

TEST_F(PictureCacheTest, AJpegsSizeIsFoundBehindItsOtherSegments) {
    // The s suffix keeps the zero bytes inside the literal, at which a plain C string would end.
    // No image data follows, so the size has to come from the headers alone.
    folder_.write("wall.jpg", "\xff\xd8\xff\xe0\x00\x04\xff\xc0\xff\xc2\x00\x11\x08\x06\x59\x03\xe8"s);
    EXPECT_EQ(pictures().file("wall.jpg").size(), (Size{1000, 1625}));
}

TEST_F(PictureCacheTest, ABadFileGivesNothingAndOneLine) {
    folder_.write("empty.png", "");
    folder_.write("text.png", "not a picture");
    folder_.write("short.jpg", "\xff\xd8\xff\xe0\x7f\xff");
    folder_.write("huge.png", plainPng(9000, 1));
    for (const char* name : {"missing.png", "empty.png", "text.png", "short.jpg", "huge.png"}) {
        EXPECT_FALSE(pictures().file(name));
        expectOneFaultAbout(name);
    }
}

TEST_F(PictureCacheTest, DamageBehindTheHeaderIsLoggedOnceWhenDrawn) {
    // Sixty bytes keep the PNG's header with its size but cut the pixel data, so the picture is
    // accepted at first.
    folder_.write("cut.png", plainPng(50, 50).substr(0, 60));
    add(create<Sprite>(pictures().file("cut.png")), {100, 100});
    stage_.draw();
    // The background shows through where the sprite failed to decode.
    EXPECT_EQ(stage_.pixelAt({100, 100}), kBlue);
    expectOneFaultAbout("cut.png");
    // The uncached way already fails at the call, without waiting for a draw.
    EXPECT_FALSE(pictures().uncachedFile("cut.png"));
}

TEST_F(PictureCacheTest, AnUncachedPictureKeepsWhatTheFileHeld) {
    const std::string path = folder_.write("note.png", plainPng(50, 50, kRed));
    add(create<Sprite>(pictures().uncachedFile(path)), {100, 100});
    // The file changes before anything is drawn, so the first picture must have read its content
    // when it was asked for.
    folder_.write("note.png", plainPng(50, 50, kWhite));
    add(create<Sprite>(pictures().uncachedFile(path)), {200, 100});
    EXPECT_EQ(stage_.pixelAt({100, 100}), kRed);
    EXPECT_EQ(stage_.pixelAt({200, 100}), kWhite);
}

TEST_F(PictureCacheTest, FramesAreKeptUntilRemovedAndThenSheetsLoadAgain) {
    folder_.write("img/sheet.png", plainPng(64, 64));
    writeSheet("img/a.plist", "sheet.png", "2 4 10 20");
    writeSheet("img/b.plist", "sheet.png", "0 0 64 64");
    EXPECT_TRUE(pictures().addSheet("img/a.plist"));
    EXPECT_TRUE(pictures().addSheet("img/b.plist"));
    // Both sheets name the same frame. The first one added keeps it, though adding the second
    // still succeeds.
    EXPECT_EQ(pictures().frame("key.png").region, (Rect{{2, 4}, {10, 20}}));

    pictures().removeFrame("key.png");
    EXPECT_FALSE(pictures().frame("key.png"));
    expectOneFaultAbout("key.png");
    // The sheet was added before, but it must be read again now that its frame is gone.
    EXPECT_TRUE(pictures().addSheet("img/b.plist"));
    EXPECT_EQ(pictures().frame("key.png").size(), (Size{64, 64}));
}

TEST_F(PictureCacheTest, AFrameMayHaveAFileOfItsOwnBelowTheSheetsFolder) {
    folder_.write("img/sheet.png", plainPng(64, 64));
    folder_.write("img/large/map.png", plainPng(300, 200));
    const auto addSheetWith = [this](const std::string& file) {
        writeList("img/a.plist",
                  "<key>picture</key><string>sheet.png</string><key>regions</key><dict/>"
                  "<key>files</key><dict><key>map.png</key><string>" +
                      file + "</string></dict>");
        return pictures().addSheet("img/a.plist");
    };
    // The path leads to a file that exists, yet it climbs out of the sheet's folder and is refused
    // for that.
    EXPECT_FALSE(addSheetWith("../img/large/map.png"));
    expectOneFaultAbout("a.plist");
    // The sheet is rewritten under the same name, so a refused sheet must not be remembered as
    // loaded.
    EXPECT_TRUE(addSheetWith("large/map.png"));
    EXPECT_TRUE(pictures().hasFrame("map.png"));
    EXPECT_EQ(pictures().frame("map.png").size(), (Size{300, 200}));
}

TEST_F(PictureCacheTest, ABadSheetAddsNothing) {
    folder_.write("sheet.png", plainPng(64, 64));
    folder_.write("xml.plist", "<plist><dict>");
    writeList("odd.plist", "<key>picture</key>");
    // A region from x 60 with a width of 10 ends at 70, past the picture's 64.
    writeSheet("outside.plist", "sheet.png", "60 0 10 10");
    writeSheet("words.plist", "sheet.png", "0 0 ten 10");
    writeSheet("far.plist", "../sheet.png", "0 0 10 10");
    for (const char* name :
         {"missing.plist", "xml.plist", "odd.plist", "outside.plist", "words.plist", "far.plist"}) {
        EXPECT_FALSE(pictures().addSheet(name));
        expectOneFaultAbout(name);
    }
    // Three of the bad sheets do list key.png, and none of them may leave it behind.
    EXPECT_FALSE(pictures().hasFrame("key.png"));
}

TEST_F(PictureCacheTest, APipeOrAFolderInPlaceOfAPictureIsRefusedWithoutWaiting) {
    const std::string pipe = folder_.path("pipe.png");
    // Opening a pipe for reading normally blocks until someone opens it for writing, and nobody
    // does here.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Writing a file below it makes folder.png a folder.
    folder_.write("folder.png/inside", "");
    writeSheet("piped.plist", "pipe.png", "0 0 10 10");
    const std::pair<const char*, std::function<bool()>> readers[] = {
        {"pipe.png", [] { return !pictures().file("pipe.png"); }},
        {"pipe.png", [] { return !pictures().uncachedFile("pipe.png"); }},
        {"pipe.png", [] { return !pictures().addSheet("piped.plist"); }},
        {"folder.png", [] { return !pictures().file("folder.png"); }}};
    for (const auto& [name, refuses] : readers) {
        // The pipe is passed for the folder's case too, where it merely serves the time limit.
        expectNoWaitFor(pipe, [&] { EXPECT_TRUE(refuses()); });
        expectOneFaultAbout(std::string(name) + ": can't be read: not a regular file");
    }
}

TEST_F(PictureCacheTest, TheOldestUnusedTexturesGoBeyondTheBudget) {
    const std::string fourMegabytes = plainPng(1024, 1024);
    // Weak pointers show which textures still exist without keeping them alive.
    std::vector<WeakPtr<Texture>> textures;
    Picture inUse;
    for (int i = 0; i < 8; ++i) {
        // Each picture is let go at the end of its round. At four bytes a pixel, one takes 4 MB,
        // so all eight would need 32 MB.
        const Picture picture = pictures().file(folder_.write(std::to_string(i) + ".png", fourMegabytes));
        if (i == 0) inUse = picture;
        textures.emplace_back(picture.texture);
    }
    // The first picture is the oldest but still held, so it is passed over and the next oldest, 1
    // and 2, go instead.
    EXPECT_EQ(pictures().file("0.png").texture, inUse.texture);
    EXPECT_FALSE(textures[1]);
    EXPECT_FALSE(textures[2]);
    EXPECT_TRUE(textures[3]);
}

}  // namespace
}  // namespace vaultlark
