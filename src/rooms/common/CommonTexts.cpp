/*
 * Holds the wording that rooms share, as constant tables that live as long as the program, so the
 * span and the reference handed out stay valid. A room's text table takes the neutral hint for
 * steps without a picture, then the common texts, then the room's own, so a sheet can replace an
 * entry by using its key.
 */
#include "rooms/common/CommonTexts.h"

namespace vaultlark {
namespace {

constexpr KeyedText kCommonTexts[] = {
    {"cancel", {.en = "cancel", .zh = "取消", .ja = "キャンセル", .ko = "취소", .zhHant = "取消"}},
    {"play",
     {.en = "        GET",
      .zh = "        获得",
      .ja = "        ゲット",
      .ko = "        획득",
      .zhHant = "        获得"}},
    {"hint_text",
     {.en = "Watch a Video AD to get a hint※You may not download a app",
      .zh = "观看视频广告获得一个提示※不需要下载应用",
      .ja =
          "ヒントを獲得するために動画を見てアプリをダウンロードしましょう※一度アプリをダウンロードしている場合はダウンロードの必要はございません",
      .ko = "동영상 광고를 보시면 힌트 하나를 얻습니다. *앱을 다운로드하실 필요가 없습니다.",
      .zhHant = "观看视频广告获得一个提示※不需要下载应用"}},
    {"help_1",
     {.en = "Tap\nExamine places\nSelect items",
      .zh = "點擊\n檢查可疑的地點\n選擇物品",
      .ja = "タップ\n怪しい場所を調べる\nアイテムを選択する",
      .ko = "클릭\n수상한 장소를 체크\n물품을 선택",
      .zhHant = "點擊\n檢查可疑的地點\n選擇物品"}},
    {"help_2",
     {.en = "Double tap\nEnlarge items",
      .zh = "雙點擊\n擴大物品",
      .ja = "ダプルタップ\nアイテムを拡大する",
      .ko = "더블 킅릭\n물품 확장",
      .zhHant = "雙點擊\n擴大物品"}},
    {"help_3",
     {.en = "Tips\nYou can see a tip from the top menu",
      .zh = "提示\n您可以從上面的菜單中看到線索",
      .ja = "ヒント\n上部メニューからヒントが見れるよ",
      .ko = "팁\n위의 메뉴에서 단서를 볼 수 있습니다",
      .zhHant = "提示\n您可以從上面的菜單中看到線索"}},
};

// All five languages must be filled in: the text builder copies the chosen one straight into a
// string, without the null test that it makes for keyed texts.
constexpr Words kNeutralHint{
    .en = "Look around again, and try the items in your bag.",
    .zh = "再四处看看，试试背包里的物品吧。",
    .ja = "もう一度まわりを調べて、持っているアイテムを試してみよう。",
    .ko = "주변을 다시 살펴보고, 가방 속 아이템을 사용해 보세요.",
    .zhHant = "再四處看看，試試背包裡的物品吧。",
};

}  // namespace

std::span<const KeyedText> commonTexts() {
    return kCommonTexts;
}

const Words& neutralHint() {
    return kNeutralHint;
}

}  // namespace vaultlark
