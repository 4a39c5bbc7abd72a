// A clock that a server's time corrects, and times as text. Times are seconds since 1970. Main thread only.
#pragma once

#include <string>

namespace vaultlark {

class QVDate {
public:
    QVDate() = delete;

    static constexpr long oneDayInSec() { return 86400; }

    // A server time of 0 or less counts as none. Returns the device's time.
    static long update(long serverTime);
    // As it was handed to `update`.
    static long getLoginTime();
    // Runs on with the device's clock; 0 without a server time.
    static long getServerTime();
    // The device's time without a server time.
    static long getServerTimeNoZero();
    // With six decimals. The next call changes the text.
    static const std::string& getServerTimeString();
    // In local time.
    static int currentHour();

    // A duration, such as "01:02:05".
    static std::string timeFromStamp(long seconds);
    // Such as "2024/03/09 18:05", in local time.
    static std::string dateToLongString(long time);
    // By strftime, in local time; a stamp above 10^12 is in milliseconds. Empty when it would exceed 49
    // bytes.
    static std::string stampFormat(unsigned long long stamp, const char* format);
};

}  // namespace vaultlark
