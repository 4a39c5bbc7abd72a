#include "foundation/QVAppInfo.h"

#include "bridge/ShellInfo.h"
#include "foundation/JsonValue.h"

namespace vaultlark {
namespace {

template <const char* (*getter)()>
const std::string& firstAnswer() {
    static const std::string answer = getter();
    return answer;
}

}  // namespace

const std::string& QVAppInfo::appName() {
    return firstAnswer<_appName>();
}
const std::string& QVAppInfo::appVer() {
    return firstAnswer<_appVersion>();
}
const std::string& QVAppInfo::bundleId() {
    return firstAnswer<_appBundleId>();
}
const std::string& QVAppInfo::rateURL() {
    return firstAnswer<_rateURL>();
}
const std::string& QVAppInfo::appURL() {
    return firstAnswer<_appURL>();
}

std::string QVAppInfo::localizableString(std::string_view key) {
    return _LocalizedString(key);
}

JsonValue* QVAppInfo::appInfo() {
    return JsonValue::node(JsonValue::Type::Object);
}

void QVAppInfo::openUrl(std::string_view url) {
    _openUrl(url);
}

bool QVAppInfo::canOpenUrl(std::string_view url) {
    return _canOpenUrl(url);
}

bool QVAppInfo::isOlderVer(std::string_view version) {
    return version > appVer();
}

}  // namespace vaultlark
