// A lost attendance card at the dentist's.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// An instance has nothing room-specific to copy or release, because the sheet is static and shared
// by all objects of this class.
class Den2024 : public RoomFrame<Den2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Den2024::kSheet{
    .name = "Den2024",
    .story =
        {
            {1,
             {.en = "Vudov:Oh no, oh no, where did my attendance card go?",
              .zh = "武多夫：糟了糟了，我的考勤卡去哪儿了？",
              .ja = "ヴドフ：大変だ、大変だ、タイムカードはどこへ行ったんだろう？",
              .ko = "부도프: 큰일이다, 큰일이야, 출근 카드가 어디 갔지?",
              .zhHant = "武多夫：糟了糟了，我的考勤卡去哪兒了？"}},
            {2,
             {.en = "Doctor:Just focus on your work for now. You might find it later.",
              .zh = "医生：先专心工作吧，说不定待会儿就找到了。",
              .ja = "お医者さん：今は仕事に集中して。あとで見つかるかもしれないよ。",
              .ko = "의사: 지금은 일에 집중해요. 나중에 찾을 수도 있잖아요.",
              .zhHant = "醫生：先專心工作吧，說不定待會兒就找到了。"}},
            {3,
             {.en = "Vudov: Alright",
              .zh = "武多夫：好吧",
              .ja = "ヴドフ：わかりました",
              .ko = "부도프: 알겠어요",
              .zhHant = "武多夫：好吧"}},
            {4,
             {.en = "Vudov:I finally found my attendance card.\n",
              .zh = "武多夫：终于找到我的考勤卡了。",
              .ja = "ヴドフ：やっとタイムカードが見つかった。",
              .ko = "부도프: 드디어 출근 카드를 찾았다.",
              .zhHant = "武多夫：終於找到我的考勤卡了。"}},
            {5,
             {.en = "Vudov:Now i can relax.",
              .zh = "武多夫：这下可以放心了。",
              .ja = "ヴドフ：これでひと安心だ。",
              .ko = "부도프: 이제 마음이 놓이네.",
              .zhHant = "武多夫：這下可以放心了。"}},
        },
    .steps = "1-35",
    .items = R"({
        "s00_p01_1_sheetcroc_i.png":{"pop":["s00_p01_1_sheetcroc"]},
        "s02_p01_3_1_doll_i.png":{"pop":["s02_p01_3_1_doll"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p02_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Takes no arguments, so the room is picked by the template argument alone.
template RoomClass describe<Den2024>();

}  // namespace vaultlark::rooms
