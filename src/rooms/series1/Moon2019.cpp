// Dumplings for the harvest moon.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Moon2019 : public NamedRoomFrame<Moon2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the build fail if the sheet can't be built at compile time, so kSheet is ready
// before any dynamic initialisation runs. The fields must stay in the order in which RoomSheet
// declares them. Steps 1-15 17-40 leave out 16 and so make 39 steps; answers leaves out 16 too and
// ends at 39, so step 40 has no entry there. The compiler sees items as plain text and won't
// notice a mistyped node name.
constinit const RoomSheet Moon2019::kSheet{
    .name = "Moon2019",
    .story =
        {
            {1,
             {.en = "Uncle: The moon will be full tonight.",
              .zh = "叔叔：今晚是满月。",
              .ja = "おじさん：今夜は満月だよ。",
              .zhHant = "叔叔：今晚是滿月。"}},
            {2,
             {.en = "Vudov: Does a rabbit really live up there?",
              .zh = "武多夫：月亮上真的住着兔子吗？",
              .ja = "ヴドフ：月には本当にウサギがいるの？",
              .zhHant = "武多夫：月亮上真的住著兔子嗎？"}},
            {3,
             {.en = "Uncle: Put out some dumplings and you may see.",
              .zh = "叔叔：摆上团子，说不定就能见到。",
              .ja = "おじさん：お団子をお供えしたら、会えるかもね。",
              .zhHant = "叔叔：擺上糰子，說不定就能見到。"}},
            {4,
             {.en = "Vudov: The plate needs more dumplings.",
              .zh = "武多夫：盘子里的团子还不够。",
              .ja = "ヴドフ：お皿のお団子がまだ足りないよ。",
              .zhHant = "武多夫：盤子裡的糰子還不夠。"}},
            {5,
             {.en = "Vudov: The dumplings are all piled up.",
              .zh = "武多夫：团子都堆好了。",
              .ja = "ヴドフ：お団子をきれいに積めたよ。",
              .zhHant = "武多夫：糰子都堆好了。"}},
            {6,
             {.en = "Vudov: How round and bright the moon is!",
              .zh = "武多夫：月亮真圆，真亮啊！",
              .ja = "ヴドフ：なんてまん丸で明るい月なんだろう！",
              .zhHant = "武多夫：月亮真圓，真亮啊！"}},
            {7,
             {.en = "Vudov: One dumpling is gone. Was it the rabbit?",
              .zh = "武多夫：少了一个团子，是兔子拿走的吗？",
              .ja = "ヴドフ：お団子がひとつない。ウサギのしわざかな？",
              .zhHant = "武多夫：少了一個糰子，是兔子拿走的嗎？"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-15 17-40",
    .pictures = {.hints = kNoStep,
                 .answers = "1-15 17-39",
                 .others = {{"help_1", "img/ui/icon_tap.jpg"},
                            {"help_2", "img/ui/icon_2tap.jpg"},
                            {"help_3", "img/ui/icon_hint.jpg"}}},
    .items = R"({
        "s01_p04_canopened_i.png":{"pop":["s01_p04_canopened"]},
        "s04_p05_can_i.png":{"pop":["s04_p05_can"]},
        "s03_p04_tuanzi1_i.png":{"pop":["s03_p04_tuanzi1"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s02_p05", "s02_p05_hint", 4}},
    .ending = {.node = "s02_p05_over", .lines = {{5}, {6}, {7}}, .form = EndingForm::Cut},
};

template RoomClass describe<Moon2019>();

}  // namespace vaultlark::rooms
