// Sewing a coat at the tailor's.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room purely as data: the class holds one shared constant sheet and a hook that passes
// that sheet, with the room object, to install. The sheet's opening and ending pick their dialogue
// by the numbers given in its story table, so wording lives in the table, while order and colour
// live in the two lists.
class Cloth2023 : public RoomFrame<Cloth2023> {
public:
    static const RoomSheet kSheet;

    // The sheet is initialized before any code runs, so it is ready however early this is called.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Cloth2023::kSheet{
    .name = "Cloth2023",
    .story =
        {
            {1,
             {.en = "Uncle: You've grown out of your coat again, and the tailor's machine is broken.",
              .zh = "叔叔：你的外套又小了，偏偏裁缝的缝纫机坏了。",
              .ja = "おじさん：またコートが小さくなったね。なのに仕立て屋さんのミシンが故障中だ。",
              .ko = "삼촌: 코트가 또 작아졌는데 양복점 재봉틀이 고장 났구나.",
              .zhHant = "叔叔：你的外套又小了，偏偏裁縫的縫紉機壞了。"}},
            {2,
             {.en = "Vudov: If we mend it, may I choose the cloth myself?",
              .zh = "武多夫：要是我们把它修好，我能自己挑布料吗？",
              .ja = "ヴドフ：直せたら、生地はぼくが選んでいい？",
              .ko = "부도프: 우리가 고치면 옷감은 제가 골라도 돼요?",
              .zhHant = "武多夫：要是我們把它修好，我能自己挑布料嗎？"}},
            {3,
             {.en = "Vudov: It fits! Yellow with green spots, and nine pockets.",
              .zh = "武多夫：正合身！黄底绿点，还有九个口袋。",
              .ja = "ヴドフ：ぴったりだ！黄色に緑の水玉で、ポケットが九つ。",
              .ko = "부도프: 딱 맞아요! 노란 바탕에 초록 물방울, 주머니는 아홉 개예요.",
              .zhHant = "武多夫：正合身！黃底綠點，還有九個口袋。"}},
            {4,
             {.en = "Uncle: Well, I'll never lose you in a crowd.",
              .zh = "叔叔：这下在人堆里也不怕找不到你了。",
              .ja = "おじさん：これなら人混みでも絶対に見失わないな。",
              .ko = "삼촌: 이제 사람 많은 데서도 널 잃어버릴 일은 없겠구나.",
              .zhHant = "叔叔：這下在人堆裡也不怕找不到你了。"}},
        },
    .steps = "1-34",
    .items = R"({"s00_p05_2_1_machine_i.png":{"pop":["s00_p05_2_1_machine"]}})",
    .opening = {1, 2},
    .ending = {.node = "s03_p03_4_1_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// Generates the code of describe for this class here, but does not call it.
template RoomClass describe<Cloth2023>();

}  // namespace vaultlark::rooms
