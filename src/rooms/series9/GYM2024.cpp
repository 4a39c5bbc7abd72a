// A gym class at school.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The class passes itself to RoomFrame, so it is still incomplete when that base is instantiated;
// the frame can use GYM2024's own members only inside function bodies, not in its class layout.
class GYM2024 : public RoomFrame<GYM2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// constinit makes the build fail if an initializer needs run-time work, so the sheet is ready
// before dynamic initialization starts. Story lines are referred to by id: 1 and 2 open the room,
// then 3 and a yellow 4 close it. Both item entries pop their own key without "_i.png":
// "s01_p03_volleyball_i.png" gives "s01_p03_volleyball".
constinit const RoomSheet GYM2024::kSheet{
    .name = "GYM2024",
    .story =
        {
            {1,
             {.en = "Vudov: Finally, it's time for my favorite gym class.",
              .zh = "武多夫：终于到我最喜欢的体育课了。",
              .ja = "ヴドフ：やっと大好きな体育の時間だ。",
              .ko = "부도프: 드디어 제가 제일 좋아하는 체육 시간이에요.",
              .zhHant = "武多夫：終於到我最喜歡的體育課了。"}},
            {2,
             {.en = "Teacher: Alright, everyone, let's start the class.",
              .zh = "老师：好了，同学们，开始上课。",
              .ja = "先生：さあみんな、授業を始めますよ。",
              .ko = "선생님: 자, 여러분, 수업을 시작합시다.",
              .zhHant = "老師：好了，同學們，開始上課。"}},
            {3,
             {.en = "Teacher: That's it for today's class, everyone. Good job, everyone.",
              .zh = "老师：今天的课就到这里，大家辛苦了。",
              .ja = "先生：今日の授業はここまで。みんな、よくがんばりました。",
              .ko = "선생님: 오늘 수업은 여기까지예요. 모두 잘했어요.",
              .zhHant = "老師：今天的課就到這裡，大家辛苦了。"}},
            {4,
             {.en = "Vudov: Thank you, teacher.",
              .zh = "武多夫：谢谢老师。",
              .ja = "ヴドフ：先生、ありがとうございました。",
              .ko = "부도프: 감사합니다, 선생님.",
              .zhHant = "武多夫：謝謝老師。"}},
        },
    .steps = "1-32",
    .items = R"({
        "s01_p03_volleyball_i.png":{"pop":["s01_p03_volleyball"]},
        "s01_p02_1_icebag_i.png":{"pop":["s01_p02_1_icebag"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p04_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<GYM2024>();

}  // namespace vaultlark::rooms
