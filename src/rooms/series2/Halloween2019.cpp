// An invitation to a Halloween party.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Halloween2019 : public RoomFrame<Halloween2019> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// steps is not in counting order: 34 comes between 11 and 12, and 35 between 14 and 15, yet each
// number from 1 to 35 appears once. No story line has a .ko text, which is why hasKorean is false;
// the two must change together. Designated initialisers have to follow the member order of
// RoomSheet, so firstScene can't be moved freely.
constinit const RoomSheet Halloween2019::kSheet{
    .name = "Halloween2019",
    .story =
        {
            {1,
             {.en = "Vudov: I've been invited to a Halloween party.",
              .zh = "武多夫：我收到了万圣节派对的邀请。",
              .ja = "ヴドフ：ハロウィンパーティーに招待されたよ。",
              .zhHant = "武多夫：我收到了萬聖節派對的邀請。"}},
            {2,
             {.en = "Vudov: This is the house, but it's very quiet.",
              .zh = "武多夫：就是这栋房子，可是好安静啊。",
              .ja = "ヴドフ：この家のはずだけど、やけに静かだな。",
              .zhHant = "武多夫：就是這棟房子，可是好安靜啊。"}},
            {3,
             {.en = "The door swings shut behind him.",
              .zh = "门在他身后关上了。",
              .ja = "背後でドアがばたんと閉まった。",
              .zhHant = "門在他身後關上了。"}},
            {4,
             {.en = "Vudov: It's locked. Where is everyone hiding?",
              .zh = "武多夫：锁住了。大家都躲在哪儿呢？",
              .ja = "ヴドフ：鍵がかかってる。みんなどこに隠れているの？",
              .zhHant = "武多夫：鎖住了。大家都躲在哪兒呢？"}},
            {5,
             {.en = "Vudov: Found you! So the party is in here.",
              .zh = "武多夫：找到你们啦！原来派对在这里。",
              .ja = "ヴドフ：見つけた！パーティーはここだったんだ。",
              .zhHant = "武多夫：找到你們啦！原來派對在這裡。"}},
            {6,
             {.en = "Vudov: Look at all those pumpkins!",
              .zh = "武多夫：好多南瓜呀！",
              .ja = "ヴドフ：カボチャがいっぱいだ！",
              .zhHant = "武多夫：好多南瓜呀！"}},
            {7,
             {.en = "Vudov: Trick or treat!",
              .zh = "武多夫：不给糖就捣蛋！",
              .ja = "ヴドフ：トリック・オア・トリート！",
              .zhHant = "武多夫：不給糖就搗蛋！"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-11 34 12-14 35 15-33",
    .pictures = {.hints = kNoStep},
    .items = R"({"s01_p03_card_i.png":{"pop":["s01_p03_card"]}})",
    .firstScene = "s02",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s01_p02_over", .lines = {{5}, {6}, {7}}, .form = EndingForm::Cut},
};

// Needs the complete class above it, since instantiating the template for a room may use its
// members.
template RoomClass describe<Halloween2019>();

}  // namespace vaultlark::rooms
