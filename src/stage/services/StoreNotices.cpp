/*
 * Turns a StoreTrouble into the message box that the player sees. The value of the trouble is an
 * index into kTexts, which points at texts in four languages, so the enum and the table have to
 * change together. noticeOf joins the text to the shared title, except for GameOpen, which has a
 * title of its own. tellPlayer then picks the player's language for both and shows them. The texts
 * are constants, so no state is kept between calls.
 */
#include "stage/services/StoreNotices.h"

#include <cstddef>
#include <iterator>

namespace vaultlark {
namespace {

// The title of every trouble but GameOpen, which noticeOf answers with kAlreadyRunning.
constexpr FixedText kTitle{.en = "Saved games", .zh = "游戏存档", .ja = "セーブデータ", .ko = "저장 데이터"};

// It speaks of the new file and the renamed one as already there, so it fits only once both are in
// place.
constexpr FixedText kSalvaged{
    .en =
        "The save file was damaged. What could be read of it has been saved in a new file, and the damaged file "
        "has been kept under another name.",
    .zh = "存档文件已损坏。能读取的内容已保存到新文件中，损坏的文件已改名保留。",
    .ja =
        "セーブファイルが壊れていました。読み込めた内容は新しいファイルに保存し、壊れたファイルは別の名前で保管しました。",
    .ko =
        "저장 파일이 손상되었습니다. 읽을 수 있는 내용은 새 파일에 저장하고, 손상된 파일은 다른 이름으로 보관했습니다."};

// Differs from kSalvaged in that nothing was read, so the new file starts without the old
// progress.
constexpr FixedText kUnreadable{
    .en =
        "The save file was damaged, and none of it could be read. It has been kept under another name, and a new "
        "one has been started.",
    .zh = "存档文件已损坏，其中的内容都无法读取。原文件已改名保留，并已新建存档。",
    .ja =
        "セーブファイルが壊れていて、内容を読み込めませんでした。別の名前で保管し、新しいファイルを作成しました。",
    .ko = "저장 파일이 손상되어 내용을 읽을 수 없었습니다. 다른 이름으로 보관하고 새 파일을 만들었습니다."};

// Here the store itself was missing or empty. When it was damaged as well, kRescuedPastDamage is
// the one that fits.
constexpr FixedText kRescued{
    .en =
        "The save file was missing or empty, but the damaged file kept under another name still held your "
        "progress. What could be read of it has been saved again.",
    .zh = "存档文件不见了或是空的，但改名保留的损坏文件中还有您的进度。能读取的内容已重新保存。",
    .ja =
        "セーブファイルが見つからないか空でしたが、別の名前で保管していた壊れたファイルに進行状況が残っていました。読み込めた内容を保存し直しました。",
    .ko =
        "저장 파일이 없거나 비어 있었지만, 다른 이름으로 보관해 둔 손상된 파일에 진행 상황이 남아 있었습니다. 읽을 수 있는 "
        "내용을 다시 저장했습니다."};

// It names the newest file kept earlier as the source, so a change to which kept file is used
// needs new wording in all four languages.
constexpr FixedText kRescuedPastDamage{
    .en =
        "The save file was damaged, and none of it could be read. It has been kept under another name, and your "
        "progress has been restored from the newest file kept earlier.",
    .zh = "存档文件已损坏，其中的内容都无法读取。该文件已改名保留，您的进度已从之前保留的最新文件中恢复。",
    .ja =
        "セーブファイルが壊れていて、内容を読み込めませんでした。別の名前で保管し、以前に保管した最も新しいファイルから進行状況を復元しました。",
    .ko =
        "저장 파일이 손상되어 내용을 읽을 수 없었습니다. 다른 이름으로 보관하고, 이전에 보관해 둔 가장 최근 파일에서 진행 "
        "상황을 복원했습니다."};

// It mentions damaged files kept earlier, so it would mislead a player who has none, as on a first
// start.
constexpr FixedText kKeptUnread{
    .en =
        "The save file was missing or empty, and the damaged files kept under other names could not be read. A new "
        "save file has been started.",
    .zh = "存档文件不见了或是空的，改名保留的损坏文件也都无法读取。已新建存档。",
    .ja =
        "セーブファイルが見つからないか空で、別の名前で保管していた壊れたファイルも読み込めませんでした。新しいセーブファイルを作成しました。",
    .ko =
        "저장 파일이 없거나 비어 있었고, 다른 이름으로 보관해 둔 손상된 파일도 읽을 수 없었습니다. 새 저장 파일을 "
        "만들었습니다."};

// Promises that only the name of the foreign file has changed, not its content.
constexpr FixedText kNotTheGames{
    .en =
        "The file in the save file's place belongs to another program. It has been left as it was under another "
        "name, and a new save file has been started.",
    .zh = "存档位置上的文件属于另一个程序。该文件已原样改名保留，并已新建存档。",
    .ja =
        "セーブファイルの場所にあったのは別のプログラムのファイルでした。内容はそのままで別の名前にし、新しいセーブファイルを作成しました。",
    .ko =
        "저장 파일 자리에 있던 파일은 다른 프로그램의 파일입니다. 그대로 다른 이름으로 옮겨 두고 새 저장 파일을 만들었습니다."};

// Saving stays off until the game is started again, whereas kNotSaved and kInUse promise further
// tries.
constexpr FixedText kNotRead{
    .en =
        "The save file could not be read, so nothing will be saved for now. Please check the game's data folder and "
        "start the game again.",
    .zh = "无法读取存档文件，本次进度不会保存。请检查游戏的数据文件夹，然后重新启动游戏。",
    .ja =
        "セーブファイルを読み込めなかったため、今回の進行状況は保存されません。データフォルダーを確認して、ゲームを再起動してください。",
    .ko =
        "저장 파일을 읽을 수 없어 이번 진행 상황은 저장되지 않습니다. 데이터 폴더를 확인한 뒤 게임을 다시 시작해 주세요."};

// The same cause as kInUse, but met at the start, where the game ends instead of trying again.
constexpr FixedText kHeldElsewhere{
    .en =
        "Another program is using the save file, so the game can't start. Please close that program and start the "
        "game again.",
    .zh = "另一个程序正在使用存档文件，游戏无法启动。请关闭该程序，然后重新启动游戏。",
    .ja =
        "別のプログラムがセーブファイルを使用しているため、ゲームを起動できません。そのプログラムを終了してから、ゲームを起動し直してください。",
    .ko =
        "다른 프로그램이 저장 파일을 사용하고 있어 게임을 시작할 수 없습니다. 그 프로그램을 닫은 뒤 게임을 다시 시작해 주세요."};

// It can promise all of the progress, unlike the texts for the start, because a running game still
// holds it and writes it out whole.
constexpr FixedText kDamagedInPlay{
    .en =
        "The save file was damaged while the game was running. It has been kept under another name, and all of "
        "your progress has been saved again in its place.",
    .zh = "游戏运行期间，存档文件损坏了。损坏的文件已改名保留，您的全部进度已在原处重新保存。",
    .ja =
        "ゲームの実行中にセーブファイルが壊れました。壊れたファイルは別の名前で保管し、これまでの進行状況はすべて元の場所に保存し直しました。",
    .ko =
        "게임 실행 중에 저장 파일이 손상되었습니다. 손상된 파일은 다른 이름으로 보관하고, 지금까지의 진행 상황을 모두 원래 "
        "자리에 다시 저장했습니다."};

// Says nothing of a kept file. When one was found in the save file's place, kReplacedKept tells
// the player so.
constexpr FixedText kReplaced{
    .en =
        "The save file was replaced or removed while the game was running. All of your progress has been saved "
        "again.",
    .zh = "游戏运行期间，存档文件被替换或删除。您的全部进度已重新保存。",
    .ja =
        "ゲームの実行中にセーブファイルが置き換えられたか、削除されました。これまでの進行状況はすべて保存し直しました。",
    .ko =
        "게임 실행 중에 저장 파일이 바뀌거나 삭제되었습니다. 지금까지의 진행 상황을 모두 다시 저장했습니다."};

constexpr FixedText kReplacedKept{
    .en =
        "The save file was replaced or removed while the game was running. The file found in its place has been "
        "kept as it was under another name, and all of your progress has been saved again.",
    .zh = "游戏运行期间，存档文件被替换或删除。在原处发现的文件已原样改名保留，您的全部进度已重新保存。",
    .ja =
        "ゲームの実行中にセーブファイルが置き換えられたか、削除されました。その場所にあったファイルはそのまま別の名前で保管し、これまでの進行状況はすべて保存し直しました。",
    .ko =
        "게임 실행 중에 저장 파일이 바뀌거나 삭제되었습니다. 그 자리에 있던 파일은 그대로 다른 이름으로 보관하고, 지금까지의 "
        "진행 상황을 모두 다시 저장했습니다."};

// Sends the player to look at disk space and write access. A save held up by another program has
// kInUse instead.
constexpr FixedText kNotSaved{
    .en =
        "Your progress could not be saved. Please check that the disk has free space and can be written to. The "
        "game will keep trying.",
    .zh = "无法保存进度。请确认磁盘有剩余空间并且可以写入。游戏会继续尝试保存。",
    .ja =
        "進行状況を保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。保存は自動で再試行されます。",
    .ko =
        "진행 상황을 저장하지 못했습니다. 디스크의 여유 공간과 쓰기 권한을 확인해 주세요. 저장은 계속 다시 시도됩니다."};

constexpr FixedText kInUse{
    .en =
        "Another program is using the save file, so your progress could not be saved yet. The game will keep "
        "trying by itself.",
    .zh = "另一个程序正在使用存档文件，暂时无法保存进度。游戏会自动继续尝试保存。",
    .ja =
        "別のプログラムがセーブファイルを使用しているため、まだ進行状況を保存できません。保存は自動で再試行されます。",
    .ko =
        "다른 프로그램이 저장 파일을 사용하고 있어 아직 진행 상황을 저장하지 못했습니다. 저장은 자동으로 계속 다시 "
        "시도됩니다."};

// In the order of StoreTrouble.
constexpr const FixedText* kTexts[] = {&kSalvaged,          &kUnreadable,    &kRescued,
                                       &kRescuedPastDamage, &kKeptUnread,    &kNotTheGames,
                                       &kNotRead,           &kHeldElsewhere, &kAlreadyRunning.text,
                                       &kDamagedInPlay,     &kReplaced,      &kReplacedKept,
                                       &kNotSaved,          &kInUse};
// InUse is the last value, 13, so the table needs 14 entries. A trouble added before InUse without
// a text stops the build. The check sees neither two swapped entries nor a value added after
// InUse, so keep InUse last or change this line too.
static_assert(std::size(kTexts) == static_cast<std::size_t>(StoreTrouble::InUse) + 1);

}  // namespace

// It stands outside the unnamed namespace because the header declares it for other files.
// constinit has it filled in at compile time, so it can be read even while other globals are still
// being initialised.
constinit const FixedNotice kAlreadyRunning{
    .title = {.en = "Already running", .zh = "游戏已在运行", .ja = "起動中です", .ko = "이미 실행 중"},
    .text = {.en = "Vaultlark is already open. Switch to its window to play.",
             .zh = "Vaultlark 已经打开了。请切换到它的窗口继续游戏。",
             .ja = "Vaultlark はすでに起動しています。そのウィンドウに切り替えて遊んでください。",
             .ko = "Vaultlark 게임이 이미 실행 중입니다. 게임 창으로 전환해서 플레이해 주세요."}};

// For example, NotRead has the value 6, so it gives kTexts[6], which is kNotRead, under kTitle.
FixedNotice noticeOf(StoreTrouble trouble) {
    // Leaves before the lookup because the title differs too. The table still has an entry for
    // GameOpen, at index 8, without which the later troubles would each get the text of their
    // neighbour.
    if (trouble == StoreTrouble::GameOpen) return kAlreadyRunning;
    // The index isn't checked, so the trouble must be one of the enum's named values.
    return {.title = kTitle, .text = *kTexts[static_cast<std::size_t>(trouble)]};
}

void tellPlayer(StoreTrouble trouble) {
    const FixedNotice notice = noticeOf(trouble);
    // The text goes first and the title second, the reverse of their order in FixedNotice.
    showMessageBox(byLanguage(notice.text), byLanguage(notice.title));
}

}  // namespace vaultlark
