/*
 * Turns the game's requests into log lines and, where the shell has a method for them, into calls
 * of its static Java methods. Most of these go through ask, which traces first and then calls;
 * requests without a Java counterpart stop at the trace. The video ad alone also uses the shared
 * callback record, for its ready flag and its reward.
 */
#include "bridge/XBridge.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "bridge/AdCallbackRecord.h"
#include "bridge/ShellClasses.h"
#include "stage/services/Java.h"
#include "stage/services/Log.h"

namespace vaultlark {
namespace {

template <class... Args>
void trace(std::string_view request, const Args&... args) {
    // Arguments of different types are first turned into texts, so that one join can put commas
    // between them.
    const std::vector<std::string> texts{fmt::format("{}", args)...};
    logTrace("XBridge::{}({})", request, fmt::join(texts, ", "));
}

// The arguments must match the JNI signature in number and type; the compiler doesn't check the
// signature string against them.
template <class... Args>
void ask(std::string_view request, const char* method, const char* signature, const Args&... args) {
    trace(request, args...);
    JavaMethod(kGameShellClass, method, signature).call(args...);
}

// Toward zero, and like Java's own cast for what no int can hold.
int toInt(float value) {
    using Limits = std::numeric_limits<int>;
    // -2.7 gives -2, 1e10 gives 2147483647 and NaN gives 0. The clamp works in double because
    // float can't hold the largest int exactly; a cast from outside the range would be undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

}  // namespace

const char* XBridge::dbName() {
    return "lobby_v21.db";
}

bool XBridge::isVideoADReay() {
    return AdCallbackRecord::shared().videoReady;
}

bool XBridge::showMoviewAD(const std::function<void()>& reward) {
    trace(__func__);
    const JavaMethod showVideo(kGameShellClass, "showVideoAD", "()V");
    // Without the Java method no video can end, so the slot keeps what it held.
    if (showVideo) AdCallbackRecord::shared().videoAdCallback = reward;
    showVideo.call();
    // The same result with or without a shell, so it doesn't tell whether a video has started.
    return true;
}

void XBridge::showNativeAD(float x, float y, float width, float height) {
    // The signature takes four ints, hence the conversion; the log line shows the converted
    // numbers too.
    ask(__func__, "showNativeAD", "(IIII)V", toInt(x), toInt(y), toInt(width), toInt(height));
}

void XBridge::hideNativeAD() {
    ask(__func__, "hideNativeAD", "()V");
}

void XBridge::showReview() {
    ask(__func__, "gotoComment", "()V");
}

void XBridge::popProductViewController(std::string_view productId) {
    ask(__func__, "jumpToGPWithID", "(Ljava/lang/String;)V", productId);
}

void XBridge::showMoreGame() {
    ask(__func__, "showMoreGame", "()V");
}

void XBridge::sendMail() {
    ask(__func__, "sendEmail", "()V");
}

void XBridge::jumpToLine() {
    ask(__func__, "jumpToLine", "()V");
}

// Only leaves a trace: the callback is neither stored nor called.
bool XBridge::showScreenAD(const std::function<void()>& /*closed*/) {
    trace(__func__);
    return true;
}

void XBridge::showOrHideCenterAD(bool show) {
    trace(__func__, show);
}

void XBridge::copyResourcesToDocument(std::string_view from, std::string_view to) {
    trace(__func__, from, to);
}

void XBridge::addLocalPush(int delaySeconds, std::string_view key, std::string_view title,
                           std::string_view subtitle, std::string_view text, bool forUnfinishedRoom) {
    trace(__func__, delaySeconds, key, title, subtitle, text, forUnfinishedRoom);
}

void XBridge::removeLocalPush(std::string_view key) {
    trace(__func__, key);
}

void XBridge::checkAndroidUpdate() {
    trace(__func__);
}

}  // namespace vaultlark
