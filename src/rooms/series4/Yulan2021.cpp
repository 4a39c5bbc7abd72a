// The night of the Obon festival, when Grandma comes home in a dream.
#include "rooms/common/Room.h"
#include "rooms/games/MemoryGame.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Describes a dream room with a memory game, a claw machine and two texts that are shown apart
// from the opening and the ending. The claw's constants flow into the sheet, and setupStaticVars
// passes the sheet to install. The order of the step list matters here, because it does not follow
// the numbers.
class Yulan2021 : public RoomFrame<Yulan2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    static constexpr List<const char*> kClawNeeds{"p_s04_p01_mark"};
    // Shares its grid, prize and timing with the other claws made by arcadeClaw; just the route
    // and the requirement are given here.
    static constexpr ClawSetup kClaw = arcadeClaw("023130", kClawNeeds);
};

constinit const RoomSheet Yulan2021::kSheet{
    .name = "Yulan2021",
    .story =
        {
            {1,
             {.en = "Vudov: I must have dozed off. Who is that in the kitchen?",
              .zh = "武多夫：我好像睡着了。厨房里的是谁？",
              .ja = "ヴドフ：うたた寝しちゃった。台所にいるのはだれ？",
              .ko = "부도프: 깜빡 잠들었나 봐. 부엌에 있는 건 누구지?",
              .zhHant = "武多夫：我好像睡著了。廚房裡的是誰？"}},
            {2,
             {.en = "Vudov: Grandma! Is it really you?",
              .zh = "武多夫：奶奶！真的是你吗？",
              .ja = "ヴドフ：おばあちゃん！本当におばあちゃんなの？",
              .ko = "부도프: 할머니! 정말 할머니예요?",
              .zhHant = "武多夫：奶奶！真的是你嗎？"}},
            {3,
             {.en = "Vudov: I'm so glad I could see you again, Grandma.",
              .zh = "武多夫：奶奶，能再见到你，我好开心。",
              .ja = "ヴドフ：おばあちゃん、また会えてうれしかったよ。",
              .ko = "부도프: 할머니, 다시 만나서 정말 기뻤어요.",
              .zhHant = "武多夫：奶奶，能再見到你，我好開心。"}},
            {4,
             {.en = "Vudov: Have a safe way home.",
              .zh = "武多夫：回去的路上要小心哦。",
              .ja = "ヴドフ：気をつけて帰ってね。",
              .ko = "부도프: 조심히 돌아가세요.",
              .zhHant = "武多夫：回去的路上要小心哦。"}},
            {5,
             {.en =
                  "I've woken up. After all these years I still remember the taste of Grandma's cake. It's the Obon festival again.",
              .zh = "我醒了。过了这么多年，我还记得奶奶做的蛋糕的味道。又到盂兰盆节了。",
              .ja = "目が覚めた。何年たっても、おばあちゃんのケーキの味は忘れない。今年もお盆がやってきた。",
              .ko = "잠에서 깼다. 여러 해가 지났어도 할머니의 케이크 맛은 잊히지 않는다. 또 오봉이 돌아왔다.",
              .zhHant = "我醒了。過了這麼多年，我還記得奶奶做的蛋糕的味道。又到盂蘭盆節了。"}},
            {6,
             {.en = "The TV has kept me up late. They say that at this hour the dead come home.",
              .zh = "看电视看到这么晚了。听说这个时辰，过世的人会回家来。",
              .ja = "テレビを見ていたら遅くなった。この時間には、亡くなった人が帰ってくるという。",
              .ko = "텔레비전을 보다 보니 밤이 깊었다. 이 시간이면 돌아가신 분들이 집에 오신다고 한다.",
              .zhHant = "看電視看到這麼晚了。聽說這個時辰，過世的人會回家來。"}},
        },
    .labels = {{"1 2", "开场语"}, {"3 4", "结束语"}, {"5", "提示语（s00通关）"}, {"6", "提示语（看完电视）"}},
    .steps = "1 2 5 6 3 4 7-9 11 10 12-24 24_1 25-35 35_1 36-43",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p03_3_1_chopbox_i.png":{"pop":["s01_p03_3_1_chopbox"]},
        "s01_p03_3_1_chop_i.png":{"combine":["s01_p02_1_eggplant_i.png"],"combineItem":["s03_p01_3_1_fairyhorse_eggplant_i.png"],"hints":["hint_16","answer_16"]},
        "s01_p02_1_eggplant_i.png":{"combine":["s01_p03_3_1_chop_i.png"],"combineItem":["s03_p01_3_1_fairyhorse_eggplant_i.png"],"hints":["hint_16","answer_16"]},
        "s04_p01_1_2_control_i.png":{"pop":["s04_p01_1_2_control"]}})",
    .opening = {1, 2},
    .textCases = {{"s00", "s00_p05_text", 5}, {"s04_p01_2", "s04_p01_2_text", 6}},
    .ending = {.node = "s01_p04_over", .lines = {{3}, {4, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<MemoryGame>("s00_p01_4"), game<ClawMachine, kClaw>("s05_p02_3")},
};

template RoomClass describe<Yulan2021>();

}  // namespace vaultlark::rooms
