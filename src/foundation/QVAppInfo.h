// What the application is called and which version it is, as the Java shell tells. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace vaultlark {

class JsonValue;

class QVAppInfo {
public:
    QVAppInfo() = delete;

    // Each keeps its first answer, even an empty one.
    static const std::string& appName();
    static const std::string& appVer();
    static const std::string& bundleId();
    static const std::string& rateURL();
    static const std::string& appURL();

    static std::string localizableString(std::string_view key);
    // A new, empty object.
    static JsonValue* appInfo();
    static void openUrl(std::string_view url);
    static bool canOpenUrl(std::string_view url);
    // Whether the application's version sorts before this one byte by byte, so "1.10" is older than "1.9".
    static bool isOlderVer(std::string_view version);
};

}  // namespace vaultlark
