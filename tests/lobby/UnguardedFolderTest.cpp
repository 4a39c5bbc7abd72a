// A start that can hold no guard of its data folder tells the player what keeps it from the lock file, so
// that they know what to move or remove; or that the disk can lock nothing, so that they choose another.

#include <gmock/gmock.h>

#include <cerrno>
#include <set>

#include "lobby/AppEntry.h"

namespace vaultlark {
namespace {

using testing::HasSubstr;

TEST(UnguardedFolder, TheNoticeNamesWhatKeepsTheStartFromItsLockFileInEveryLanguage) {
    constexpr std::string_view kAnyOther = "Check that running.lock in the folder is a file of yours";
    constexpr std::string_view kDisk = "The disk that holds Vaultlark's data folder can't lock files";
    const struct {
        int fault;
        std::string_view says;
    } cases[] = {{EISDIR, "running.lock in it is a folder"},
                 {ELOOP, "running.lock in it is a link"},
                 {EPERM, "running.lock in it belongs to another user"},
                 {EINVAL, "running.lock in it is not a file"},
                 // Such as a folder that can't be listed, where the lock file can't be made.
                 {EACCES, kAnyOther},
                 {EROFS, kAnyOther},
                 {ENOLCK, kDisk},
                 {EOPNOTSUPP, kDisk},
                 {ENOSYS, kDisk}};
    std::set<std::string_view> texts;
    for (const auto& [fault, says] : cases) {
        SCOPED_TRACE(fault);
        const FixedNotice notice = folderUnguarded(fault);
        EXPECT_THAT(notice.text.en, HasSubstr(says));
        for (const std::string_view text : {notice.text.zh, notice.text.ja, notice.text.ko})
            EXPECT_THAT(
                text, HasSubstr(fault == ENOLCK || fault == EOPNOTSUPP || fault == ENOSYS ? "--data-dir"
                                                                                          : "running.lock"));
        texts.insert(notice.text.zh);
    }
    // One text for each cause, in Chinese as in English.
    EXPECT_EQ(texts.size(), 6);
}

}  // namespace
}  // namespace vaultlark
