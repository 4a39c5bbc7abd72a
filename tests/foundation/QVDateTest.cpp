/*
 * Sets the device clock against the server time that update() stores, and checks how times turn
 * into text. That server time is shared by the whole process, so TearDown puts it back to 0 for
 * the next test.
 */
#include "foundation/QVDate.h"

#include <cstdlib>
#include <ctime>

#include "support/OnStage.h"

namespace vaultlark {
namespace {

class QVDateTest : public OnStage {
    void SetUp() override {
        setenv("TZ", "EAST-9", 1);
        tzset();
    }

    void TearDown() override {
        QVDate::update(0);
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(QVDateTest, TheServerTimeRunsOnWithTheDeviceClock) {
    EXPECT_EQ(QVDate::getServerTimeString(), "0.000000");
    EXPECT_EQ(QVDate::getServerTimeNoZero(), kStartTime);
    EXPECT_EQ(QVDate::currentHour(), 7);

    EXPECT_EQ(QVDate::update(kStartTime + 3600), kStartTime);
    stage.advance(5.5);
    EXPECT_EQ(QVDate::getServerTime(), kStartTime + 3605);
    EXPECT_EQ(QVDate::getLoginTime(), kStartTime + 3600);
    EXPECT_EQ(QVDate::currentHour(), 8);

    // A negative time is kept as none: getServerTime() gives 0, and getServerTimeNoZero() falls
    // back to the device clock, now 5 whole seconds past the start.
    QVDate::update(-1);
    EXPECT_EQ(QVDate::getServerTime(), 0);
    EXPECT_EQ(QVDate::getServerTimeNoZero(), kStartTime + 5);
}

TEST_F(QVDateTest, FormatsDurationsAndLocalTimes) {
    EXPECT_EQ(QVDate::timeFromStamp(3725), "01:02:05");
    EXPECT_EQ(QVDate::timeFromStamp(360'000), "100:00:00");
    EXPECT_EQ(QVDate::dateToLongString(kStartTime), "2023/11/15 07:13");
    // Up to 1,000,000,000,000 a stamp counts as seconds; one more and it is read as milliseconds,
    // which lands in 2001.
    EXPECT_EQ(QVDate::stampFormat(1'000'000'000'000, "%Y"), "33658");
    EXPECT_EQ(QVDate::stampFormat(1'000'000'000'001, "%Y"), "2001");
    EXPECT_EQ(QVDate::stampFormat(0, std::string(50, 'x').c_str()), "");
    EXPECT_EQ(QVDate::dateToLongString(std::numeric_limits<long>::max()), "");
}

}  // namespace
}  // namespace vaultlark
