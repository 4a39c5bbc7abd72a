#include "lobby/AppEntry.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "bridge/XBridge.h"
#include "engine/SettingsKeys.h"
#include "lobby/DownLoadingScene.h"
#include "lobby/GameLobby.h"
#include "lobby/LaunchRoad.h"
#include "lobby/LoadingScene.h"
#include "lobby/RoomFiles.h"
#include "lobby/StartScene.h"
#include "stage/services/InstanceLock.h"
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

namespace {

// The lock file's faults that the first four texts tell; the fifth tells any other, but for the disk's.
constexpr int kUnguardedFaults[] = {EISDIR, ELOOP, EPERM, EINVAL};

constexpr FixedText kUnguardedTitle{.en = "Data folder can't be locked",
                                    .zh = "无法锁定数据文件夹",
                                    .ja = "フォルダーのロック不可",
                                    .ko = "데이터 폴더를 잠글 수 없음"};

// A folder, a link, another user's file or something else than a plain file at the lock file, something that
// keeps the player from it, or a disk that can lock nothing.
constexpr FixedText kUnguardedTexts[] = {
    {.en =
         "Vaultlark can't lock its data folder, because running.lock in it is a folder. Move that folder out "
         "of the data folder, and start the game again.",
     .zh =
         "Vaultlark 无法锁定它的数据文件夹，因为其中的 running.lock 是一个文件夹。请把这个文件夹移出数据文件夹，"
         "然后重新启动游戏。",
     .ja =
         "データフォルダー内の running.lock がフォルダーになっているため、Vaultlark はデータフォルダーをロック"
         "できません。そのフォルダーをデータフォルダーの外に移してから、もう一度ゲームを起動してください。",
     .ko = "데이터 폴더 안의 running.lock 이 폴더라서 Vaultlark 가 데이터 폴더를 잠글 수 없습니다. 그 폴더를 "
           "데이터 폴더 밖으로 옮긴 뒤 게임을 다시 시작해 주세요."},
    {.en = "Vaultlark can't lock its data folder, because running.lock in it is a link. Remove the link, and "
           "start the game again.",
     .zh =
         "Vaultlark 无法锁定它的数据文件夹，因为其中的 running.lock 是一个链接。请删除这个链接，然后重新启动游戏。",
     .ja =
         "データフォルダー内の running.lock がリンクになっているため、Vaultlark はデータフォルダーをロックできま"
         "せん。そのリンクを削除してから、もう一度ゲームを起動してください。",
     .ko = "데이터 폴더 안의 running.lock 이 링크라서 Vaultlark 가 데이터 폴더를 잠글 수 없습니다. 그 링크를 "
           "삭제한 뒤 게임을 다시 시작해 주세요."},
    {.en = "Vaultlark can't lock its data folder, because running.lock in it belongs to another user. Remove "
           "that file, and start the game again.",
     .zh =
         "Vaultlark 无法锁定它的数据文件夹，因为其中的 running.lock 属于另一个用户。请删除这个文件，然后重新启动"
         "游戏。",
     .ja =
         "データフォルダー内の running.lock が別のユーザーのファイルのため、Vaultlark はデータフォルダーをロック"
         "できません。そのファイルを削除してから、もう一度ゲームを起動してください。",
     .ko = "데이터 폴더 안의 running.lock 이 다른 사용자의 파일이라서 Vaultlark 가 데이터 폴더를 잠글 수 "
           "없습니다. 그 파일을 삭제한 뒤 게임을 다시 시작해 주세요."},
    {.en = "Vaultlark can't lock its data folder, because running.lock in it is not a file. Remove it, and "
           "start the game again.",
     .zh =
         "Vaultlark 无法锁定它的数据文件夹，因为其中的 running.lock 不是普通文件。请将其删除，然后重新启动游戏。",
     .ja =
         "データフォルダー内の running.lock が普通のファイルではないため、Vaultlark はデータフォルダーをロック"
         "できません。それを削除してから、もう一度ゲームを起動してください。",
     .ko =
         "데이터 폴더 안의 running.lock 이 일반 파일이 아니라서 Vaultlark 가 데이터 폴더를 잠글 수 없습니다. "
         "그것을 삭제한 뒤 게임을 다시 시작해 주세요."},
    {.en = "Vaultlark can't lock its data folder, so it can't make sure that only one copy of the game uses "
           "it. Check that running.lock in the folder is a file of yours, or remove it, and start the game "
           "again.",
     .zh = "Vaultlark 无法锁定它的数据文件夹，因此无法确保只有一个游戏副本在使用它。请确认文件夹中的 "
           "running.lock 是您自己的文件，或将其删除，然后重新启动游戏。",
     .ja = "Vaultlark はデータフォルダーをロックできないため、ゲームが一つだけでフォルダーを使っていることを"
           "確かめられません。フォルダー内の running.lock があなたのファイルか確認するか削除してから、もう"
           "一度ゲームを起動してください。",
     .ko = "Vaultlark 데이터 폴더를 잠글 수 없어서 게임 하나만 폴더를 사용하는지 확인할 수 없습니다. 폴더 "
           "안의 running.lock 이 내 파일인지 확인하거나 삭제한 뒤 게임을 다시 시작해 주세요."},
    {.en =
         "The disk that holds Vaultlark's data folder can't lock files, so the game can't make sure that only "
         "one copy of it uses the folder. Choose a folder on another disk with --data-dir, and start the "
         "game again.",
     .zh =
         "存放 Vaultlark 数据文件夹的磁盘无法锁定文件，因此游戏无法确保只有一个游戏副本在使用该文件夹。请用 "
         "--data-dir 选择另一个磁盘上的文件夹，然后重新启动游戏。",
     .ja =
         "Vaultlark のデータフォルダーがあるディスクはファイルをロックできないため、ゲームが一つだけでフォルダー"
         "を使っていることを確かめられません。--data-dir で別のディスクのフォルダーを選んでから、もう一度ゲーム"
         "を起動してください。",
     .ko =
         "Vaultlark 데이터 폴더가 있는 디스크는 파일을 잠글 수 없어서 게임 하나만 폴더를 사용하는지 확인할 수 "
         "없습니다. --data-dir 로 다른 디스크의 폴더를 골라 게임을 다시 시작해 주세요."},
};
static_assert(std::size(kUnguardedTexts) == std::size(kUnguardedFaults) + 2);

}  // namespace

FixedNotice folderUnguarded(int lockFileFault) {
    const auto reason = std::ranges::find(kUnguardedFaults, lockFileFault) - std::begin(kUnguardedFaults);
    const std::size_t text = InstanceLock::isTheDisks(lockFileFault) ? std::size(kUnguardedTexts) - 1
                                                                     : static_cast<std::size_t>(reason);
    return {.title = kUnguardedTitle, .text = kUnguardedTexts[text]};
}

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
