// The first day of the summer holidays, and the diary for the homework is missing.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The base class is a template that takes this class as its argument. Whoever copies the room to
// start a new one has to change the name there too, as well as in the definition of kSheet and in
// the describe line at the end.
class Summer2022 : public RoomFrame<Summer2022> {
public:
    // This only declares the sheet. It is static, so all objects of the class share one copy.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Summer2022::kSheet{
    .name = "Summer2022",
    .story =
        {
            {1,
             {.en = "Vudov: The summer holidays have begun at last!",
              .zh = "武多夫：暑假终于开始了！",
              .ja = "ヴドフ：やっと夏休みが始まった！",
              .ko = "부도프: 드디어 여름 방학이 시작됐어요!",
              .zhHant = "武多夫：暑假終於開始了！"}},
            {2,
             {.en = "Uncle: Don't forget your homework. Weren't you supposed to keep a diary?",
              .zh = "叔叔：别忘了暑假作业。你不是还要写日记吗？",
              .ja = "おじさん：宿題を忘れちゃだめだよ。日記をつけるんじゃなかったかい？",
              .ko = "삼촌: 숙제 잊지 마라. 일기를 써야 한다고 하지 않았니?",
              .zhHant = "叔叔：別忘了暑假作業。你不是還要寫日記嗎？"}},
            {3,
             {.en = "Vudov: That's right... but where has my diary gone?",
              .zh = "武多夫：对哦……可是我的日记本去哪儿了？",
              .ja = "ヴドフ：そうだった……でも、日記帳はどこに行ったんだろう？",
              .ko = "부도프: 맞다... 그런데 일기장이 어디 갔지?",
              .zhHant = "武多夫：對哦……可是我的日記本去哪兒了？"}},
            {4,
             {.en = "Vudov: Ah, it's here.",
              .zh = "武多夫：啊，原来在这里。",
              .ja = "ヴドフ：あっ、ここにあった。",
              .ko = "부도프: 아, 여기 있었네.",
              .zhHant = "武多夫：啊，原來在這裡。"}},
            {5,
             {.en = "Vudov: It's really a happy day today, let me write in the diary.",
              .zh = "武多夫：今天真是开心的一天，把它写进日记里吧。",
              .ja = "ヴドフ：今日は本当に楽しい一日だったな。日記に書こう。",
              .ko = "부도프: 오늘은 정말 즐거운 하루였어. 일기에 써야지.",
              .zhHant = "武多夫：今天真是開心的一天，把它寫進日記裡吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-5 5_1 6 6_1 7-33",
    // Not among the story lines, since it has no label.
    .texts = {{"info6",
               {.en = "There's still so much of this summer day left.",
                .zh = "这个夏日还长着呢。",
                .ja = "夏の一日は、まだまだこれからだ。",
                .ko = "여름날은 아직 한참 남았다.",
                .zhHant = "這個夏日還長著呢。"}}},
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s04_p03_1_2_toymouse_i.png":{"pop":["s04_p03_1_2_toymouse"]},
        "s03_p02_2_bottle_i.png":{"pop":["s03_p02_bottle"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p02_3_1", "s00_p02_3_1_hint", 6}},
    .ending = {.node = "s01_p01_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// The instantiation stands after the class because describe is given the complete type here.
template RoomClass describe<Summer2022>();

}  // namespace vaultlark::rooms
