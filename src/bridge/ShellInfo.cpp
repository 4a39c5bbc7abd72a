/*
 * Asks the Java shell for facts about the application and the device through methods that take no
 * arguments. Time and network status are asked anew at each call, while the getters that return a
 * C string go through one cache shared by them all.
 */
#include "bridge/ShellInfo.h"

#include <map>

#include "bridge/ShellClasses.h"
#include "stage/services/Java.h"

namespace vaultlark {
namespace {

constexpr const char* kTextSignature = "()Ljava/lang/String;";

using InfoSource = bool (*)(const char* method, std::string& value);

// The key is the calling getter's __func__, which has static storage, so the map can hold a view
// of it. Map entries don't move, so a returned pointer stays good once its text is no longer
// empty.
const char* cached(std::string_view getter, InfoSource source, const char* method) {
    static std::map<std::string_view, std::string> values;
    std::string& value = values[getter];
    // "unknow" is stored like an answer and ends the asking. A method that exists but answers with
    // an empty text is asked again next time.
    if (value.empty() && !source(method, value)) value = "unknow";
    return value.c_str();
}

}  // namespace

std::string getCurSysTime() {
    return JavaMethod(kInfoShellClass, "getCurrentTime", kTextSignature).callForText();
}

int getCurNetStatus() {
    return JavaMethod(kInfoShellClass, "getNetStatus", "()I").callForInt();
}

bool getAppInfoValue(const char* method, std::string& value) {
    const JavaMethod getter(kInfoShellClass, method, kTextSignature);
    value = getter.callForText();
    // Tells whether the method was found, not whether its answer had any text.
    return static_cast<bool>(getter);
}

bool getDeviceInfoValue(const char* method, std::string& value) {
    return getAppInfoValue(method, value);
}

const char* _appName() {
    return cached(__func__, getAppInfoValue, "getAppName");
}
const char* _appBundleId() {
    return cached(__func__, getAppInfoValue, "getPageName");
}
const char* _appVersion() {
    return cached(__func__, getAppInfoValue, "getAppVersionName");
}
const char* _systemVersion() {
    return cached(__func__, getDeviceInfoValue, "getSysVersion");
}
const char* _systemLanguage() {
    return cached(__func__, getDeviceInfoValue, "getLanguage");
}
const char* _name() {
    return cached(__func__, getDeviceInfoValue, "getAppName");
}
const char* _model() {
    return cached(__func__, getDeviceInfoValue, "getModel");
}
const char* _vendor() {
    return cached(__func__, getDeviceInfoValue, "getProduct");
}

}  // namespace vaultlark
