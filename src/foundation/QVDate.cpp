#include "foundation/QVDate.h"

#include <fmt/core.h>

#include <array>
#include <ctime>

#include "foundation/SUtils.h"
#include "stage/services/Device.h"

namespace vaultlark {
namespace {

constexpr unsigned long long kLargestStampInSeconds = 1'000'000'000'000;
constexpr std::size_t kFormatBufferBytes = 50;

long serverTimeAtUpdate = 0;
long deviceTimeAtUpdate = 0;

long deviceTime() {
    return static_cast<long>(wallClockSeconds());
}

std::string formatLocalTime(std::time_t time, const char* format) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return {};
    std::array<char, kFormatBufferBytes> buffer{};
    return std::string(buffer.data(), std::strftime(buffer.data(), buffer.size(), format, &local));
}

}  // namespace

long QVDate::update(long serverTime) {
    serverTimeAtUpdate = serverTime;
    deviceTimeAtUpdate = deviceTime();
    return deviceTimeAtUpdate;
}

long QVDate::getLoginTime() {
    return serverTimeAtUpdate;
}

long QVDate::getServerTime() {
    return serverTimeAtUpdate > 0 ? getServerTimeNoZero() : 0;
}

long QVDate::getServerTimeNoZero() {
    return deviceTime() + (serverTimeAtUpdate > 0 ? serverTimeAtUpdate - deviceTimeAtUpdate : 0);
}

const std::string& QVDate::getServerTimeString() {
    static std::string text;
    text = SUtils::toString(static_cast<double>(getServerTime()));
    return text;
}

int QVDate::currentHour() {
    return SUtils::toInt(formatLocalTime(getServerTimeNoZero(), "%H"));
}

std::string QVDate::timeFromStamp(long seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string QVDate::dateToLongString(long time) {
    return formatLocalTime(time, "%Y/%m/%d %H:%M");
}

std::string QVDate::stampFormat(unsigned long long stamp, const char* format) {
    return formatLocalTime(static_cast<std::time_t>(stamp > kLargestStampInSeconds ? stamp / 1000 : stamp),
                           format);
}

}  // namespace vaultlark
