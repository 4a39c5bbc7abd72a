#include "lobby/AppEntry.h"

#include <cmath>

#include "bridge/XBridge.h"
#include "engine/SettingsKeys.h"
#include "lobby/DownLoadingScene.h"
#include "lobby/GameLobby.h"
#include "lobby/LaunchRoad.h"
#include "lobby/LoadingScene.h"
#include "lobby/RoomFiles.h"
#include "lobby/StartScene.h"
#include "stage/services/SettingsStore.h"

namespace vaultlark {
namespace {

constexpr Size kReferenceSize{750, 1334};
constexpr float kRatioTolerance = 0.01F;
constexpr Size kLargestSize{1000, 1625};
constexpr Color kClearColor{254, 252, 255};
constexpr double kFrameSeconds = 1.0 / 30;
constexpr int kHintReminderSeconds = 21600;
constexpr SurfaceAttributes kSurface{.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};

bool hasReferenceShape(Size screen) {
    const double reference = double{kReferenceSize.height} / kReferenceSize.width;
    return std::abs(static_cast<float>(screen.height / screen.width - reference)) <= kRatioTolerance;
}

// Shrinks one side to its cap, and the other in proportion.
void cap(float& side, float& other, float limit) {
    if (side <= limit) return;
    other = static_cast<float>(other * (double{limit} / side));
    side = limit;
}

void chooseDesignResolution() {
    Size size = director().visibleSize();
    if (hasReferenceShape(size)) {
        director().setDesignResolution(kReferenceSize, ResolutionPolicy::ShowAll);
        return;
    }
    cap(size.height, size.width, kLargestSize.height);
    cap(size.width, size.height, kLargestSize.width);
    director().setDesignResolution(size, ResolutionPolicy::NoBorder);
}

}  // namespace

constinit const FixedNotice kAlreadyRunning{
    .title = {.en = "Already running", .zh = "游戏已在运行", .ja = "起動中です", .ko = "이미 실행 중"},
    .text = {.en = "Vaultlark is already open. Switch to its window to play.",
             .zh = "Vaultlark 已经打开了。请切换到它的窗口继续游戏。",
             .ja = "Vaultlark はすでに起動しています。そのウィンドウに切り替えて遊んでください。",
             .ko = "Vaultlark 게임이 이미 실행 중입니다. 게임 창으로 전환해서 플레이해 주세요."}};

constinit const FixedNotice kFolderInUse{
    .title = {.en = "Data folder in use",
              .zh = "数据文件夹正在使用",
              .ja = "データフォルダー使用中",
              .ko = "데이터 폴더 사용 중"},
    .text = {
        .en = "Vaultlark's data folder is in use by another copy of the game or another program. Start the "
              "game again once it has finished.",
        .zh = "Vaultlark 的数据文件夹正被另一个游戏副本或其他程序使用。请等它用完后再启动游戏。",
        .ja = "Vaultlark のデータフォルダーは、ゲームの別のコピーか別のプログラムが使用中です。使い終わって"
              "から、もう一度ゲームを起動してください。",
        .ko = "Vaultlark 데이터 폴더를 다른 게임 복사본이나 다른 프로그램이 사용하고 있습니다. 사용이 끝나면 "
              "게임을 다시 시작해 주세요."}};

AppEntry::AppEntry(LaunchOptions options) : options_(std::move(options)) {}

AppEntry::~AppEntry() {
    setNavigator(nullptr);
}

SurfaceAttributes AppEntry::surfaceAttributes() const {
    return kSurface;
}

bool AppEntry::onLaunch() {
    setNavigator(this);
    IncomingRoom::clearAll();
    DownLoadingScene::setContentServer(options_.contentUrl);
    chooseDesignResolution();
    director().setClearColor(kClearColor);
    director().setFrameInterval(kFrameSeconds);
    if (options_.room.empty()) {
        director().replaceScene(GameLobby::createScene());
    } else {
        launchRoom(recordOf(options_.room));
    }
    return true;
}

void AppEntry::onBackground() {
    director().stopAnimation();
    const std::string reminder = store().getString(keys::kLocalPushHint);
    if (reminder.empty()) return;
    XBridge::addLocalPush(kHintReminderSeconds, keys::kLocalPushHint, "", "", reminder, false);
}

void AppEntry::onForeground() {
    director().startAnimation();
}

void AppEntry::openLoadingScene(const std::string& displayName, const std::string& iconName) {
    director().replaceScene(LoadingScene::createScene(displayName, iconName));
}

void AppEntry::openTitleScene(const std::string& roomName, const std::string& displayName,
                              const std::string& iconName) {
    director().replaceScene(StartScene::createScene(roomName, displayName, iconName));
}

void AppEntry::openFeaturedRoom() {
    launchRoom(recordOf(kFeaturedRoomName));
}

}  // namespace vaultlark
