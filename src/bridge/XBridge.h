// The game's gateway to the Java shell: ads, store pages, mail. Without a shell, as on the desktop, nothing
// happens. Main thread only.
//
// Every request leaves a trace line in the log, such as "XBridge::hideNativeAD()",
// "XBridge::showNativeAD(10, 20, 300, 50)" or "XBridge::addLocalPush(60, key, , , text, false)".
#pragma once

#include <functional>
#include <string_view>

namespace vaultlark {

class XBridge {
public:
    XBridge() = delete;

    static const char* dbName();

    // As the shell last reported it.
    static bool isVideoADReay();
    // The reward runs on the main thread once the video has been watched, unless a later one replaces it.
    static bool showMoviewAD(const std::function<void()>& reward);
    // In screen coordinates, from the top left.
    static void showNativeAD(float x, float y, float width, float height);
    static void hideNativeAD();

    static void showReview();
    static void popProductViewController(std::string_view productId);
    static void showMoreGame();
    static void sendMail();
    static void jumpToLine();

    // The shell serves none of these.
    static bool showScreenAD(const std::function<void()>& closed);
    static void showOrHideCenterAD(bool show);
    static void copyResourcesToDocument(std::string_view from, std::string_view to);
    static void addLocalPush(int delaySeconds, std::string_view key, std::string_view title,
                             std::string_view subtitle, std::string_view text, bool forUnfinishedRoom);
    static void removeLocalPush(std::string_view key);
    static void checkAndroidUpdate();
};

}  // namespace vaultlark
