/*
 * Checks path lookup, whole-file replacement and folder operations on two temporary folders,
 * package and writable, which the fixture makes anew for each test. Lookups go through files() and
 * its search paths, while replaceFile, PendingFile and the folder functions take full paths.
 * Failures are judged by the result and, in several tests, by the lines in log.
 */
#include "stage/services/Files.h"

#include <sys/stat.h>

#include <filesystem>

#include "ServicesFixture.h"
#include "stage/services/PendingFile.h"

namespace vaultlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using FilesTest = ServicesFixture;

TEST_F(FilesTest, TheFirstSearchPathThatHasTheNameWins) {
    package.write("lobby/a.txt", "lobby");
    package.write("top.txt", "top");
    writable.write("games/Bed/a.txt", "room");
    writable.write("games/Bed/img/b.txt", "only here");

    files().setSearchPaths({"lobby"});
    files().addSearchPath(files().writablePath() + "games/Bed");
    EXPECT_EQ(files().read("a.txt"), "lobby");
    EXPECT_EQ(files().read("img/b.txt"), "only here");
    // Neither listed folder has top.txt, so this shows that the package folder itself is searched
    // too.
    EXPECT_EQ(files().read("top.txt"), "top");
    // A full path skips the search: by name alone, a.txt gives the lobby's.
    EXPECT_EQ(files().read(writable.path("games/Bed/a.txt")), "room");
    EXPECT_TRUE(files().isFolder("img"));
    EXPECT_FALSE(files().isFile("img"));

    files().setSearchPaths({"lobby/"});
    EXPECT_FALSE(files().locate("img/b.txt"));
}

TEST_F(FilesTest, WhatCannotBeReadGivesNoneAndOneLine) {
    package.write("secret.txt", "x");
    package.write("lobby/img/a..b.txt", "dots");
    // Opening a pipe that has no writer can block, so read has to refuse it rather than wait.
    ASSERT_EQ(mkfifo(package.path("lobby/pipe").c_str(), 0600), 0);
    files().setSearchPaths({"lobby"});

    // From lobby, both ../secret.txt and img/../../secret.txt lead to a file that exists, so they
    // are refused for leaving the folder, not for being missing.
    for (const char* name :
         {"missing.txt", "../secret.txt", "img/../../secret.txt", "..", "img", "pipe", ""}) {
        log.clear();
        EXPECT_FALSE(files().read(name)) << name;
        EXPECT_THAT(log.faults(), ElementsAre(HasSubstr(name)));
    }
    // The length, 10 + 1 + 4 = 15, keeps the zero byte in the name; a C call would stop there and
    // find secret.txt.
    EXPECT_FALSE(files().locate(std::string("secret.txt\0.png", 15)));
    EXPECT_EQ(files().read("img/a..b.txt"), "dots");
}

TEST_F(FilesTest, ReplacingLeavesTheWholeFileOrNothing) {
    const std::string note = writable.write("note", "old and longer");
    EXPECT_TRUE(replaceFile(note, "new"));
    EXPECT_EQ(writable.read("note"), "new");

    writable.write("folder/inside", "kept");
    EXPECT_FALSE(replaceFile(writable.path("folder"), "x"));
    EXPECT_FALSE(replaceFile(writable.path("nowhere/note"), "x"));
    EXPECT_THAT(log.faults(), ElementsAre(HasSubstr("folder"), HasSubstr("nowhere/note")));
    // The two entries are note and folder; a third would be a temporary file left by a failed
    // attempt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 2);
}

// What a killed program left is named after its own inode; a file of anyone else's of a like name stays.
TEST_F(FilesTest, WritingClearsAwayAnAbandonedAttemptButNotALiveOneNorAFileOfALikeName) {
    // The inode is known only once the file exists, so it is written under another name first;
    // renaming keeps the inode.
    const std::string half = writable.write("note.part-half", "half");
    struct stat status {};
    ASSERT_EQ(stat(half.c_str(), &status), 0);
    const std::string abandoned = fmt::format("note.part-{}", status.st_ino);
    std::filesystem::rename(half, writable.path(abandoned));
    writable.write("note.part-killed", "someone's");
    writable.write("note.part-123", "someone's");
    PendingFile other(writable.path("note"));
    // Its inode may already be the new attempt's, under the same name.
    EXPECT_FALSE(writable.has(abandoned) && writable.read(abandoned) == "half");
    EXPECT_EQ(writable.read("note.part-killed"), "someone's");
    EXPECT_EQ(writable.read("note.part-123"), "someone's");

    // The other attempt is still open here, so this one must not clear it away; the later publish
    // wins.
    EXPECT_TRUE(replaceFile(writable.path("note"), "first"));
    EXPECT_TRUE(other.append("second") && other.publish());
    EXPECT_EQ(writable.read("note"), "second");
}

TEST_F(FilesTest, FoldersAreMadeMovedAndRemoved) {
    EXPECT_TRUE(createFolders(writable.path("a/b/c")));
    EXPECT_TRUE(renamePath(writable.path("a"), writable.path("z")));
    EXPECT_TRUE(writable.has("z/b/c"));
    EXPECT_TRUE(removePath(writable.path("z")));
    EXPECT_FALSE(writable.has("z"));
    // Removing what is already gone counts as success.
    EXPECT_TRUE(removePath(writable.path("z")));

    EXPECT_FALSE(renamePath(writable.path("z"), writable.path("a")));
    EXPECT_FALSE(createFolders(writable.write("file", "") + "/below"));
    EXPECT_EQ(log.faults().size(), 2U);
}

TEST(PlainName, IsOneEntryOfOneFolder) {
    for (const char* name : {"Bed", "room.zip", "a..b"}) EXPECT_TRUE(isPlainName(name)) << name;
    for (const char* name : {"", ".", "..", "a/b", "/a", "a\\b"}) EXPECT_FALSE(isPlainName(name)) << name;
}

}  // namespace
}  // namespace vaultlark
