#include "stage/services/StoreNotices.h"

#include "stage/services/Device.h"

namespace vaultlark {
namespace {

struct Notices {
    std::string_view title;
    std::string_view damaged;
    std::string_view salvaged;
    std::string_view unreadable;
    std::string_view replaced;
    std::string_view notRead;
    std::string_view notSaved;
    std::string_view inUse;
};

constexpr Notices kEnglish{
    "Saved games",
    "The save file was damaged. It has been kept under another name, and a new one has been started.",
    "The save file was damaged. What could be read of it has been saved in a new file, and the damaged file "
    "has been kept under another name.",
    "The save file was damaged, and none of it could be read. It has been kept under another name, and a new "
    "one has been started.",
    "The save file was replaced or removed while the game was running. All of your progress has been saved again.",
    "The save file could not be read, so nothing will be saved for now. "
    "Please check the game's data folder and start the game again.",
    "Your progress could not be saved. Please check that the disk has free space and can be written to. "
    "The game will keep trying.",
    "Another program is using the save file, so your progress could not be saved yet. "
    "The game will keep trying by itself."};

constexpr Notices kChinese{"游戏存档",
                           "存档文件已损坏。原文件已改名保留，并已新建存档。",
                           "存档文件已损坏。能读取的内容已保存到新文件中，损坏的文件已改名保留。",
                           "存档文件已损坏，其中的内容都无法读取。原文件已改名保留，并已新建存档。",
                           "游戏运行期间，存档文件被替换或删除。您的全部进度已重新保存。",
                           "无法读取存档文件，本次进度不会保存。请检查游戏的数据文件夹，然后重新启动游戏。",
                           "无法保存进度。请确认磁盘有剩余空间并且可以写入。游戏会继续尝试保存。",
                           "另一个程序正在使用存档文件，暂时无法保存进度。游戏会自动继续尝试保存。"};

constexpr Notices kJapanese{
    "セーブデータ",
    "セーブファイルが壊れていました。別の名前で保管し、新しいファイルを作成しました。",
    "セーブファイルが壊れていました。読み込めた内容は新しいファイルに保存し、壊れたファイルは別の名前で保管しました。",
    "セーブファイルが壊れていて、内容を読み込めませんでした。別の名前で保管し、新しいファイルを作成しました。",
    "ゲームの実行中にセーブファイルが置き換えられたか、削除されました。これまでの進行状況はすべて保存し直しました。",
    "セーブファイルを読み込めなかったため、今回の進行状況は保存されません。データフォルダーを確認して、ゲームを再起動してください。",
    "進行状況を保存できませんでした。ディスクの空き容量と書き込み権限を確認してください。保存は自動で再試行されます。",
    "別のプログラムがセーブファイルを使用しているため、まだ進行状況を保存できません。保存は自動で再試行されます。"};

constexpr Notices kKorean{
    "저장 데이터",
    "저장 파일이 손상되었습니다. 다른 이름으로 보관하고 새 파일을 만들었습니다.",
    "저장 파일이 손상되었습니다. 읽을 수 있는 내용은 새 파일에 저장하고, 손상된 파일은 다른 이름으로 보관했습니다.",
    "저장 파일이 손상되어 내용을 읽을 수 없었습니다. 다른 이름으로 보관하고 새 파일을 만들었습니다.",
    "게임 실행 중에 저장 파일이 바뀌거나 삭제되었습니다. 지금까지의 진행 상황을 모두 다시 저장했습니다.",
    "저장 파일을 읽을 수 없어 이번 진행 상황은 저장되지 않습니다. 데이터 폴더를 확인한 뒤 게임을 다시 시작해 주세요.",
    "진행 상황을 저장하지 못했습니다. 디스크의 여유 공간과 쓰기 권한을 확인해 주세요. 저장은 계속 다시 시도됩니다.",
    "다른 프로그램이 저장 파일을 사용하고 있어 아직 진행 상황을 저장하지 못했습니다. 저장은 자동으로 계속 다시 "
    "시도됩니다."};

const Notices& noticesIn(Language language) {
    switch (language) {
        case Language::Chinese: return kChinese;
        case Language::Japanese: return kJapanese;
        case Language::Korean: return kKorean;
        default: return kEnglish;
    }
}

std::string_view noticeOf(const Notices& notices, StoreTrouble trouble) {
    switch (trouble) {
        case StoreTrouble::Damaged: return notices.damaged;
        case StoreTrouble::Salvaged: return notices.salvaged;
        case StoreTrouble::Unreadable: return notices.unreadable;
        case StoreTrouble::Replaced: return notices.replaced;
        case StoreTrouble::NotRead: return notices.notRead;
        case StoreTrouble::NotSaved: return notices.notSaved;
        case StoreTrouble::InUse: return notices.inUse;
    }
    return notices.notSaved;
}

}  // namespace

void tellPlayer(StoreTrouble trouble) {
    const Notices& notices = noticesIn(currentLanguage());
    showMessageBox(noticeOf(notices, trouble), notices.title);
}

}  // namespace vaultlark
