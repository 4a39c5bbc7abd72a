// Shut in at school after the last bell.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class School2019 : public NamedRoomFrame<School2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet School2019::kSheet{
    .name = "School2019",
    .story =
        {
            {1,
             {.en = "Vudov: I fell asleep over my homework!",
              .zh = "武多夫：我写着作业就睡着了！",
              .ja = "ヴドフ：宿題をしながら寝ちゃった！",
              .zhHant = "武多夫：我寫著作業就睡著了！"}},
            {2,
             {.en = "Vudov: Everyone has gone home, and the door is locked.",
              .zh = "武多夫：大家都回家了，门也锁上了。",
              .ja = "ヴドフ：みんな帰っちゃったし、ドアにも鍵がかかってる。",
              .zhHant = "武多夫：大家都回家了，門也鎖上了。"}},
            {3,
             {.en = "Vudov: I must get out before it's dark.",
              .zh = "武多夫：我得在天黑前出去。",
              .ja = "ヴドフ：暗くなる前に外へ出なくちゃ。",
              .zhHant = "武多夫：我得在天黑前出去。"}},
            {5,
             {.en = "Vudov: Someone has left a puzzle here.",
              .zh = "武多夫：有人在这里留了一道谜题。",
              .ja = "ヴドフ：誰かがここに謎を残していったみたい。",
              .zhHant = "武多夫：有人在這裡留了一道謎題。"}},
            {6,
             {.en = "Vudov: I can't leave until my homework is done.",
              .zh = "武多夫：作业没写完，我还不能走。",
              .ja = "ヴドフ：宿題が終わるまでは帰れないよ。",
              .zhHant = "武多夫：作業沒寫完，我還不能走。"}},
            {7,
             {.en = "Uncle: There you are! I've been looking everywhere.",
              .zh = "叔叔：原来你在这儿！我到处找你呢。",
              .ja = "おじさん：ここにいたのか！あちこち探したよ。",
              .zhHant = "叔叔：原來你在這兒！我到處找你呢。"}},
            {8,
             {.en = "Vudov: Sorry, Uncle. At least my homework is finished!",
              .zh = "武多夫：对不起，叔叔。不过作业写完啦！",
              .ja = "ヴドフ：ごめんね、おじさん。でも宿題は終わったよ！",
              .zhHant = "武多夫：對不起，叔叔。不過作業寫完啦！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"5 6", "提示语"}, {"7 8", "结束语"}},
    .steps = "1-33",
    .pictures = {.hints = "15 16 32", .answers = "1-10 12-29 31 32", .extension = ".png"},
    .items = R"({
        "s02_p03_xipan_i.png":{"combine":["s02_p04_jielibang_i.png"],"combineItem":["s02_p03_matongOK_i.png"]},
        "s02_p04_jielibang_i.png":{"combine":["s02_p03_xipan_i.png"],"combineItem":["s02_p03_matongOK_i.png"]},
        "s01_p02_pijiu_i.png":{"combine":["s04_p02_qizi_i.png"],"combineItem":["s04_p02_pinggai_i.png"]},
        "s04_p02_qizi_i.png":{"combine":["s01_p02_pijiu_i.png"],"combineItem":["s04_p02_pinggai_i.png"]},
        "s03_p05_zippo_i.png":{"pop":["s03_p05_zippo_use"]},
        "s03_p05_shoujiScan_i.png":{"getshowpreview":true},
        "s00_p03_zuoyeOK_1_i.png":{"pop":["s00_p03_zuoyeOK_1_use"]},
        "s00_p03_zuoyeOK_2_i.png":{"pop":["s00_p03_zuoyeOK_2_use"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p03_hint", 6}, {"s02_p05", "s02_p05_hint", 5}},
    .ending = {.node = "s02_garden_p03_over", .lines = {{7, Ink::Yellow}, {8}}, .form = EndingForm::Cut},
};

// Generates describe for School2019 here, after the class and its sheet.
template RoomClass describe<School2019>();

}  // namespace vaultlark::rooms
