// Santa's sleigh has come down in the garden.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The name is spelled twice, as the class and as the string in kSheet. The compiler doesn't tie
// the two together, so a rename has to touch both.
class Xmas2023 : public RoomFrame<Xmas2023> {
public:
    static const RoomSheet kSheet;

    // Passes the sheet by name and not a copy made here. kSheet has static storage duration, so it
    // outlives any room object that is set up from it.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Xmas2023::kSheet{
    .name = "Xmas2023",
    .story =
        {
            {1,
             {.en = "Vudov: Something landed in the garden, and it's got bells on!",
              .zh = "武多夫：有东西落到院子里了，还带着铃铛！",
              .ja = "ヴドフ：庭に何か降りてきたよ。鈴がついてる！",
              .ko = "부도프: 마당에 뭔가 내려앉았어요. 방울이 달려 있어요!",
              .zhHant = "武多夫：有東西落到院子裡了，還帶著鈴鐺！"}},
            {2,
             {.en = "Santa: My sleigh has broken down, and the presents are scattered everywhere.",
              .zh = "圣诞老人：我的雪橇坏了，礼物撒得到处都是。",
              .ja = "サンタ：そりが壊れて、プレゼントが散らばってしまったんじゃ。",
              .ko = "산타: 썰매가 고장 나서 선물이 사방에 흩어졌구나.",
              .zhHant = "聖誕老人：我的雪橇壞了，禮物撒得到處都是。"}},
            {3,
             {.en = "Vudov: Don't worry, Santa. Every child will have a present by morning!",
              .zh = "武多夫：别担心，圣诞老人，天亮前每个孩子都会收到礼物的！",
              .ja = "ヴドフ：大丈夫だよ、サンタさん。朝までにみんなに届けられるよ！",
              .ko = "부도프: 걱정 마세요, 산타 할아버지. 아침까지 모든 아이가 선물을 받을 거예요!",
              .zhHant = "武多夫：別擔心，聖誕老人，天亮前每個孩子都會收到禮物的！"}},
            {4,
             {.en = "Santa: Ho ho ho, she flies again! Climb aboard, Vudov. Merry Christmas!",
              .zh = "圣诞老人：呵呵呵，雪橇又飞起来了！上来吧，武多夫。圣诞快乐！",
              .ja = "サンタ：ホッホッホー、また飛べるぞ！お乗り、ヴドフ。メリークリスマス！",
              .ko = "산타: 호호호, 다시 나는구나! 올라타렴, 부도프. 메리 크리스마스!",
              .zhHant = "聖誕老人：呵呵呵，雪橇又飛起來了！上來吧，武多夫。聖誕快樂！"}},
        },
    .labels = {{"3", "结束"}},
    .steps = "1-46",
    .items = R"({
        "s05_p01_2_remotecontrol_i.png":{"pop":["s05_p01_2_remotecontrol"]},
        "s03_p02_2_bottle_i.png":{"pop":["s03_p02_bottle"]}})",
    .firstScene = "s00_start",
    .opening = {1, 2, 3},
    .ending = {.node = "s05_p04_2_over", .lines = {{4}}},
};

template RoomClass describe<Xmas2023>();

}  // namespace vaultlark::rooms
