// What the Java shell knows about the application and the device. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

// The empty text and 0 without a shell.
std::string getCurSysTime();
int getCurNetStatus();

// Asks the shell's method of that name. When there is none: false, and an empty value.
bool getAppInfoValue(const char* method, std::string& value);
bool getDeviceInfoValue(const char* method, std::string& value);

// The first answer that isn't empty is kept for the life of the process; "unknow" when the shell can't be
// asked.
const char* _appName();
const char* _appBundleId();
const char* _appVersion();
const char* _systemVersion();
const char* _systemLanguage();
const char* _name();
const char* _model();
const char* _vendor();

// The shell has no methods for these, so their answers are fixed.
inline const char* _appLanguage() {
    return "zh-cn";
}
inline const char* _netType() {
    return "wifi";
}
inline const char* _systemName() {
    return "android";
}
inline const char* _LocalizedString(std::string_view /*key*/) {
    return "aaaa";
}
inline const char* _rateURL() {
    return "";
}
inline const char* _appURL() {
    return "";
}
inline int _enabledRemoteNotificationTypes() {
    return 255;
}
inline int _userInterfaceIdiom() {
    return 0;
}
inline bool _canOpenUrl(std::string_view /*url*/) {
    return true;
}
inline void _openUrl(std::string_view /*url*/) {}

}  // namespace vaultlark
