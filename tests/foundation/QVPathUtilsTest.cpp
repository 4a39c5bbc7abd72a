/*
 * Writes, reads, hashes and removes files by names relative to the download folder, writable/dlc,
 * and looks names up there before the package. Failure shows in the return value: false, or an
 * empty string.
 */
#include "foundation/QVPathUtils.h"

#include <sys/resource.h>

#include <csignal>

#include "support/OnStage.h"

namespace vaultlark {
namespace {

using namespace std::string_literals;
using QVPathUtilsTest = OnStage;

TEST_F(QVPathUtilsTest, WritesReadsAndRemovesInTheDownloadFolder) {
    EXPECT_TRUE(QVPathUtils::write("the first text", "note"));
    EXPECT_TRUE(QVPathUtils::write("a\0\r\n"s, "note"));
    EXPECT_EQ(QVPathUtils::read(folder.path("writable/dlc/note")), "a\0\r\n"s);
    // An empty text still makes a file, so md5() gives the digest of zero bytes here, but an empty
    // string once the file is gone.
    EXPECT_TRUE(QVPathUtils::write("", "note"));
    EXPECT_EQ(QVPathUtils::md5("note"), "d41d8cd98f00b204e9800998ecf8427e");

    EXPECT_TRUE(QVPathUtils::remove("note"));
    EXPECT_FALSE(QVPathUtils::exist("note"));
    EXPECT_FALSE(QVPathUtils::remove("note"));
    EXPECT_FALSE(QVPathUtils::remove(""));
    EXPECT_EQ(QVPathUtils::read("note"), "");
    EXPECT_EQ(QVPathUtils::md5("note"), "");
}

TEST_F(QVPathUtilsTest, ADownloadedFileComesBeforeThePackagedOne) {
    EXPECT_EQ(QVPathUtils::sourcePath("map"), "");
    const std::string packaged = folder.write("package/map", "old");
    EXPECT_EQ(QVPathUtils::sourcePath("map"), packaged);
    const std::string downloaded = folder.write("writable/dlc/map", "new");
    EXPECT_EQ(QVPathUtils::sourcePath("map"), downloaded);
}

TEST_F(QVPathUtilsTest, AFailedWriteSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(QVPathUtils::write("old", "note"));
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    // Going over the size limit raises SIGXFSZ, which would end the process; ignored, it lets the
    // write fail with an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = QVPathUtils::write("more than ten bytes", "note");
    // The limit holds for the whole process, so it is lifted before any expectation can report.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(QVPathUtils::read("note"), "old");
}

}  // namespace
}  // namespace vaultlark
