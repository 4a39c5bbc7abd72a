// The sports festival's medals are missing on the first day of term.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a room almost wholly as data. A constant sheet holds the story in five languages, the
// steps, the item table, the opening and the ending, and setupStaticVars passes it to install
// together with the room. The opening and the ending pick their lines by the ids of the story
// table.
class School2024 : public RoomFrame<School2024> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The opening takes ids 1 to 3 and the ending 4 and 5, so renumbering a story line means changing
// it there too. The item key is the pop name plus _i.png; keep the two in step when renaming.
constinit const RoomSheet School2024::kSheet{
    .name = "School2024",
    .story =
        {
            {1,
             {.en = "Vudov: Today is the new semester! Finally, I'm back in school!",
              .zh = "武多夫：今天是新学期！我终于回到学校了！",
              .ja = "ヴドフ：今日から新学期！やっと学校に戻ってきたぞ！",
              .ko = "부도프: 오늘부터 새 학기! 드디어 학교에 돌아왔어요!",
              .zhHant = "武多夫：今天是新學期！我終於回到學校了！"}},
            {2,
             {.en = "Teacher: Some sports festival medals is gone. Can you all help me get it back?",
              .zh = "老师：运动会的奖牌少了几枚，大家能帮我找回来吗？",
              .ja = "先生：運動会のメダルがいくつかなくなったの。みんな、探してくれる？",
              .ko = "선생님: 운동회 메달이 몇 개 없어졌어요. 다들 찾는 걸 도와줄래요?",
              .zhHant = "老師：運動會的獎牌少了幾枚，大家能幫我找回來嗎？"}},
            {3,
             {.en = "Vudov: Don't worry! Leave it to Vudov!",
              .zh = "武多夫：别担心！交给武多夫吧！",
              .ja = "ヴドフ：心配しないで！ヴドフにお任せ！",
              .ko = "부도프: 걱정 마세요! 부도프에게 맡기세요!",
              .zhHant = "武多夫：別擔心！交給武多夫吧！"}},
            {4,
             {.en = "Vudov: I finally found all the medals!",
              .zh = "武多夫：终于找到所有的奖牌了！",
              .ja = "ヴドフ：やっとメダルが全部見つかった！",
              .ko = "부도프: 드디어 메달을 다 찾았어요!",
              .zhHant = "武多夫：終於找到所有的獎牌了！"}},
            {5,
             {.en =
                  "Vudov: Come to think of it, I won this kendo medal. Let's aim for the championship again this time!",
              .zh = "武多夫：说起来，这枚剑道奖牌是我赢的。这次也要争取夺冠！",
              .ja = "ヴドフ：そういえば、この剣道のメダルはぼくが取ったんだ。今度も優勝を目指すぞ！",
              .ko = "부도프: 그러고 보니 이 검도 메달은 제가 딴 거예요. 이번에도 우승을 노려야지!",
              .zhHant = "武多夫：說起來，這枚劍道獎牌是我贏的。這次也要爭取奪冠！"}},
        },
    .steps = "1-35",
    .items = R"({"s06_p01_1_3_remote_i.png":{"pop":["s06_p01_1_3_remote"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s06_p01_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Instantiated here because the class is defined in this source file, and other files can then
// link to the result.
template RoomClass describe<School2024>();

}  // namespace vaultlark::rooms
