/*
 * Writes small archives to disk, unpacks them with ZipArchive and compares the folder and the log
 * with what should be there. Entries land beside the archive, which is removed only after success;
 * a failure keeps it and logs a reason. The damaged, oversized and badly named archives come from
 * zipOf(), so each case differs from a good one in a single respect. Two tests also change the
 * surroundings, with a mounted disk and a file size limit.
 */
#include "foundation/ZipArchive.h"

#include <gmock/gmock.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "support/FuseDisk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class ZipArchiveTest : public testing::Test {
protected:
    bool unpack(const std::string& zip) {
        return ZipArchive().decompress(folder.write("games/room.zip", zip));
    }

    // Checks one archive that must fail: decompress() returns false, the archive is still there
    // byte for byte, and the message was logged. The log is cleared first, so a fault from an
    // earlier archive can't satisfy the check.
    void expectFailure(const std::string& zip, const std::string& message) {
        SCOPED_TRACE(message);
        log.clear();
        EXPECT_FALSE(unpack(zip));
        EXPECT_EQ(folder.read("games/room.zip"), zip);
        EXPECT_THAT(log.faults(), testing::Contains(HasSubstr("ResPackManager : " + message)));
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(ZipArchiveTest, UnpacksBesideTheArchiveAndRemovesIt) {
    // The zero byte and line ending would be lost or changed if contents were handled as text.
    const std::string big = std::string(20'000, 'x') + "\0\r\n"s;
    // The old text is longer than the new one, so a file that was overwritten but not shortened
    // would show its tail.
    folder.write("games/Bed/old.txt", "a longer, older text");
    EXPECT_TRUE(unpack(
        zipOf({{"Bed/"}, {"Bed/empty/"}, {"Bed/old.txt", "new"}, {"Bed/img/ui/big.png", big}, {"a..b"}})));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("games/Bed/empty")));
    EXPECT_EQ(folder.read("games/Bed/old.txt"), "new");
    EXPECT_EQ(folder.read("games/Bed/img/ui/big.png"), big);
    EXPECT_TRUE(folder.has("games/a..b"));
    EXPECT_FALSE(folder.has("games/room.zip"));
    EXPECT_THAT(log.faults(), testing::IsEmpty());
}

// A room downloaded onto a memory stick, a disk without nameless files or links (exFAT): each entry is
// written under a passing name of its own, and then takes its name. Nothing else is left.
TEST_F(ZipArchiveTest, ARoomUnpacksOntoADiskWithoutNamelessFilesOrLinks) {
    namespace fs = std::filesystem;
    const FuseDisk stick(FuseDisk::Kind::ExFat, "umask=077");
    // Where such a disk can't be mounted the test is skipped, not failed.
    if (!stick.isMounted()) GTEST_SKIP() << stick.whyNot();
    const std::string big = std::string(20'000, 'x') + "\0\r\n"s;
    fs::create_directories(stick.path("games/Bed"));
    std::ofstream(stick.path("games/Bed/old.txt")) << "a longer, older text";
    std::ofstream(stick.path("games/room.zip"), std::ios::binary)
        << zipOf({{"Bed/"}, {"Bed/img/ui/big.png", big}, {"Bed/old.txt", "new"}});
    EXPECT_TRUE(ZipArchive().decompress(stick.path("games/room.zip")));
    EXPECT_THAT(log.faults(), testing::IsEmpty());
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(stick.path("games")))
        names.insert(fs::relative(entry.path(), stick.path("games")).string());
    // The full list is compared, so a passing name left behind, or the archive itself, would fail
    // the test.
    EXPECT_EQ(names,
              (std::set<std::string>{"Bed", "Bed/img", "Bed/img/ui", "Bed/img/ui/big.png", "Bed/old.txt"}));
    const auto contentsOf = [](const std::string& file) {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    EXPECT_EQ(contentsOf(stick.path("games/Bed/old.txt")), "new");
    EXPECT_TRUE(contentsOf(stick.path("games/Bed/img/ui/big.png")) == big);
}

TEST_F(ZipArchiveTest, AnArchiveWithoutEntriesIsRemoved) {
    EXPECT_TRUE(unpack(zipOf({})));
    EXPECT_FALSE(folder.has("games/room.zip"));
}

TEST_F(ZipArchiveTest, AnArchiveThatClaimsMoreThanItMayTakeWritesNothing) {
    const std::string zip = zipOf({{"Bed/a.txt", "first"}, {"Bed/b.txt", std::string(100, 'b')}});
    // The entries unpack to 5 + 100 = 105 bytes, so 104 is one too few. A limit of 0 means nothing
    // may be written, not that there is no limit.
    for (const std::uint64_t limit : {std::uint64_t{104}, std::uint64_t{0}}) {
        ZipArchive archive(limit);
        EXPECT_FALSE(archive.decompress(folder.write("games/room.zip", zip)));
        EXPECT_TRUE(archive.wasTooLarge());
        // Even the first entry, which would fit alone, is absent: the total is checked before
        // anything is written.
        EXPECT_FALSE(folder.has("games/Bed"));
        EXPECT_EQ(folder.read("games/room.zip"), zip);
    }
    ZipArchive archive(105);
    EXPECT_TRUE(archive.decompress(folder.write("games/room.zip", zip)));
    EXPECT_FALSE(archive.wasTooLarge());
    EXPECT_EQ(folder.read("games/Bed/a.txt"), "first");
}

TEST_F(ZipArchiveTest, NeedsAFolderInThePath) {
    EXPECT_FALSE(ZipArchive().decompress("room.zip"));
    EXPECT_THAT(log.faults(),
                testing::ElementsAre("ResPackManager : no root path specified for zip file room.zip"));
}

TEST_F(ZipArchiveTest, RefusesHostileNames) {
    // Names that climb out with either kind of slash, start at a root, hold a zero byte or run too
    // long are refused. So is the archive's own name, since that entry would replace the file
    // being read.
    const std::string names[] = {"../evil",           "a/../../evil",    "../evil/",
                                 "..\\evil",          "a\\..\\..\\evil", "\\evil",
                                 folder.path("evil"), "evil\0.png"s,     std::string(512, 'n'),
                                 "room.zip",          "./room.zip"};
    for (const std::string& name : names) {
        // Four characters are enough to match, and they stop short of the zero byte in the eighth
        // name.
        expectFailure(zipOf({{name, "boo"}}), "can not extract file " + name.substr(0, 4));
    }
    const std::filesystem::recursive_directory_iterator entries(folder.path());
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 2) << "more than the archive and its folder";
}

TEST_F(ZipArchiveTest, ALinkBecomesAPlainFile) {
    // Were the link really made, up/evil would land one folder above games. As up is a plain file,
    // no folder can be made at its name and unpacking stops there.
    expectFailure(zipOf({{.name = "up", .contents = "..", .isLink = true}, {"up/evil", "boo"}}),
                  "can not create directory");
    EXPECT_FALSE(folder.has("evil"));
}

// An entry is written where nothing stands at its name, then takes it: a link there, to a file of the user's
// outside the folder, is replaced, and what it led to stays as it was.
TEST_F(ZipArchiveTest, ALinkAtAnEntrysNameIsReplacedAndWhatItLedToStays) {
    namespace fs = std::filesystem;
    const UsersFile users("the user's own notes");
    fs::create_directories(folder.path("games/Bed"));
    fs::create_symlink(users.path, folder.path("games/Bed/old.txt"));
    EXPECT_TRUE(unpack(zipOf({{"Bed/old.txt", "new"}})));
    EXPECT_EQ(users.contents(), "the user's own notes");
    EXPECT_EQ(users.mode(), users.modeAsMade);
    EXPECT_FALSE(fs::is_symlink(folder.path("games/Bed/old.txt")));
    EXPECT_EQ(folder.read("games/Bed/old.txt"), "new");
    const fs::directory_iterator entries(folder.path("games/Bed"));
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1) << "more than the entry";
}

TEST_F(ZipArchiveTest, DamageIsAFailureThatKeepsTheArchive) {
    const auto damaged = [](ZipDamage damage) {
        return zipOf({{"good", "fine"}, {"bad", "contents", damage}});
    };
    expectFailure("<html>Not found</html>", "can not open downloaded zip file");
    // A zip file keeps its list of entries at the end, so a download that was cut short can't even
    // be opened.
    expectFailure(damaged(ZipDamage::None).substr(0, 100), "can not open downloaded zip file");
    expectFailure(zipOf({{"bad", "", ZipDamage::BrokenRecord}}), "can not read compressed file info");
    expectFailure(damaged(ZipDamage::BrokenRecord), "can not read next file for decompressing");
    expectFailure(damaged(ZipDamage::UnknownCompression), "can not extract file bad");
    expectFailure(damaged(ZipDamage::GarbledData), "can not read zip file bad, error code is -3");
    expectFailure(damaged(ZipDamage::WrongChecksum), "can not read zip file bad, error code is -105");
    expectFailure(damaged(ZipDamage::EndsEarly), "can not read zip file bad, error code is -103");
    // Entries before the damaged one stay on disk; a failure does not undo them.
    EXPECT_EQ(folder.read("games/good"), "fine");
}

TEST_F(ZipArchiveTest, AFileThatCannotBeWrittenIsAFailure) {
    const std::string message = "can not create decompress destination file " + folder.path("games/");
    // A folder that isn't empty stands where the entry should go, and a file can't take its name.
    // Error 21 says just that.
    folder.write("games/taken/by a folder", "");
    expectFailure(zipOf({{"taken", "text"}}), message + "taken (errno: 21)");

    // A disk that takes no more bytes, for a short entry and a long one.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 0. The hard one stays, because a process without privileges
    // could not raise it again.
    const rlimit none{0, usual.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // A single byte can wait in a buffer until the file is flushed or closed, while 100,000 bytes
    // are likely to fail during writing. Both must be noticed.
    for (const std::size_t bytes : {1, 100'000}) {
        const std::string zip = zipOf({{"full", std::string(bytes, 'x')}});
        // The archive is written before the limit applies, as the limit would stop this write too.
        // That is why unpack(), which does both steps, is not used here.
        folder.write("games/room.zip", zip);
        setrlimit(RLIMIT_FSIZE, &none);
        log.clear();
        const bool unpacked = ZipArchive().decompress(folder.path("games/room.zip"));
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_FALSE(unpacked);
        // Not even an empty or partial file may be left under the entry's name.
        EXPECT_FALSE(folder.has("games/full"));
        EXPECT_EQ(folder.read("games/room.zip"), zip);
        EXPECT_THAT(log.faults(), testing::Contains(HasSubstr(message + "full (errno: 27)")));
    }
    // The handler is put back only after the limit is lifted, so no write in between can end the
    // process.
    std::signal(SIGXFSZ, handler);
}

}  // namespace
}  // namespace vaultlark
