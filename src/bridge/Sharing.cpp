/*
 * Passes text, mail and share requests to static methods of the Java shell, and carries the
 * outcome of a share back to one registered delegate. shareGame registers the delegate and then
 * calls Java; the answer enters through reportShareDone, perhaps on another thread. One mutex
 * therefore guards the pointer in registration, answer and destruction alike.
 */
#include "bridge/Sharing.h"

#include <mutex>

#include "bridge/ShellClasses.h"
#include "stage/services/Java.h"

namespace vaultlark {
namespace {

constexpr int kAnsweredShareKind = 2;
constexpr int kShareSucceeded = 1;

// Held during the answer, in which the delegate may share again or destroy itself.
std::recursive_mutex delegateMutex;
ZqFBShareDelegate* shareDelegate = nullptr;

void setShareDelegate(ZqFBShareDelegate* delegate) {
    const std::lock_guard lock(delegateMutex);
    shareDelegate = delegate;
}

}  // namespace

// Clears the slot only if it still holds this object, so destroying an older delegate leaves a
// newer one registered.
ZqFBShareDelegate::~ZqFBShareDelegate() {
    const std::lock_guard lock(delegateMutex);
    if (shareDelegate == this) shareDelegate = nullptr;
}

void copytext(std::string_view text) {
    JavaMethod(kShareShellClass, "setTextToClipboard", "(Ljava/lang/String;)V").call(text);
}

void sendSMS(std::string_view /*unused*/, std::string_view text) {
    JavaMethod(kShareShellClass, "shareBySms", "(Ljava/lang/String;)V").call(text);
}

void sendMail(std::string_view subject, std::string_view body) {
    JavaMethod(kShareShellClass, "shareByEmail", "(Ljava/lang/String;Ljava/lang/String;)V")
        .call(subject, body);
}

void shareGame(int kind, std::string_view text, ZqFBShareDelegate* delegate) {
    // Registered before the call, since the answer may arrive while the call is still running. A
    // null delegate unregisters the previous one.
    setShareDelegate(delegate);
    JavaMethod(kShareShellClass, "shareGameWithSDK", "(ILjava/lang/String;)V").call(kind, text);
}

void facebookShare(std::string_view /*title*/, std::string_view /*text*/,
                   const std::function<void(bool, const std::string&)>& /*done*/) {}

void gotoComment() {
    JavaMethod(kInfoShellClass, "gotoComment", "()V").call();
}

void reportShareDone(int kind, int result) {
    const std::lock_guard lock(delegateMutex);
    // Kind 2 with result 1 reports success, kind 2 with any other result failure; other kinds are
    // dropped.
    if (kind != kAnsweredShareKind || !shareDelegate) return;
    result == kShareSucceeded ? shareDelegate->shareSucceeded() : shareDelegate->shareFailed();
}

}  // namespace vaultlark
