// A newcomer's first day at an office of magic, with a world in a drawer and one behind a mirror.
#include "rooms/common/Room.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up the office of magic, whose two hidden worlds each have a text passage of their own
// besides the opening and the ending. All of it is data in the constant sheet, which the override
// passes to install.
class Maho2021 : public RoomFrame<Maho2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Maho2021::kSheet{
    .name = "Maho2021",
    .story =
        {
            {1,
             {.en = "Vudov: Today is my first day at work as a magician.",
              .zh = "武多夫：今天是我当魔法师上班的第一天。",
              .ja = "ヴドフ：今日は魔法使いとしての初出勤だ。",
              .ko = "부도프: 오늘은 마법사로 처음 출근하는 날이야.",
              .zhHant = "武多夫：今天是我當魔法師上班的第一天。"}},
            {2,
             {.en = "Vudov: I'm to report to the Newcomers Conference Room.",
              .zh = "武多夫：我得去新人会议室报到。",
              .ja = "ヴドフ：新人会議室に集合することになっている。",
              .ko = "부도프: 신입 회의실로 오라고 했는데.",
              .zhHant = "武多夫：我得去新人會議室報到。"}},
            {3,
             {.en = "Vudov: But this looks like any other office. Where is the door?",
              .zh = "武多夫：可这里看起来就是普通的办公室，门在哪里呢？",
              .ja = "ヴドフ：でも、ただのオフィスにしか見えないな。扉はどこだろう？",
              .ko = "부도프: 그런데 그냥 평범한 사무실 같네. 문은 어디 있지?",
              .zhHant = "武多夫：可這裡看起來就是普通的辦公室，門在哪裡呢？"}},
            {4,
             {.en = "Vudov: The three pieces fit, and the door is open!",
              .zh = "武多夫：三块碎片都对上了，门开了！",
              .ja = "ヴドフ：三つのかけらがはまって、扉が開いた！",
              .ko = "부도프: 세 조각이 딱 맞아서 문이 열렸어!",
              .zhHant = "武多夫：三塊碎片都對上了，門開了！"}},
            {5,
             {.en = "Vudov: So finding the room was the newcomers' first test.",
              .zh = "武多夫：原来找到会议室就是新人的第一场考验。",
              .ja = "ヴドフ：会議室を見つけることが、新人の最初の試験だったんだ。",
              .ko = "부도프: 회의실을 찾는 게 신입의 첫 시험이었구나.",
              .zhHant = "武多夫：原來找到會議室就是新人的第一場考驗。"}},
            {6,
             {.en = "Vudov: I hope it's easier to get to work tomorrow.",
              .zh = "武多夫：希望明天上班能轻松一点。",
              .ja = "ヴドフ：明日はもっと楽に出勤できるといいな。",
              .ko = "부도프: 내일은 출근이 좀 더 쉬웠으면 좋겠다.",
              .zhHant = "武多夫：希望明天上班能輕鬆一點。"}},
            {7,
             {.en = "There's a magic world hidden in the drawer!",
              .zh = "抽屉里藏着一个魔法世界！",
              .ja = "引き出しの中に魔法の世界が隠れていた！",
              .ko = "서랍 속에 마법 세계가 숨어 있었다!",
              .zhHant = "抽屜裡藏著一個魔法世界！"}},
            {8,
             {.en = "The door to the Newcomers Conference Room is hidden here.",
              .zh = "新人会议室的门就藏在这里。",
              .ja = "新人会議室の扉はここに隠されていた。",
              .ko = "신입 회의실의 문은 여기에 숨겨져 있었다.",
              .zhHant = "新人會議室的門就藏在這裡。"}},
            {9,
             {.en = "It seems that you need three key pieces to open this door.",
              .zh = "看来要有三块钥匙碎片才能打开这扇门。",
              .ja = "この扉を開けるには、鍵のかけらが三つ必要らしい。",
              .ko = "이 문을 열려면 열쇠 조각 세 개가 필요한 것 같다.",
              .zhHant = "看來要有三塊鑰匙碎片才能打開這扇門。"}},
            {10,
             {.en = "Collect all three key pieces and put them on the door.",
              .zh = "集齐三块钥匙碎片，把它们放到门上吧。",
              .ja = "鍵のかけらを三つ集めて、扉にはめよう。",
              .ko = "열쇠 조각 세 개를 모두 모아 문에 끼우자.",
              .zhHant = "集齊三塊鑰匙碎片，把它們放到門上吧。"}},
        },
    .labels = {{"1-3", "开场语"},
               {"4-6", "结束语"},
               {"7", "提示语（加在进入抽屉世界后，只出现一次）"},
               {"8-10", "提示语（加在进入镜中世界后，只出现一次）"}},
    .steps = "1-44",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p02_2_2_final_2_bluedragon_i.png":{"pop":["s05_p02_2_waterdragon_p"]},
        "s05_p02_2_2_final_1_reddragon_i.png":{"pop":["s05_p02_2_reddragon_p"]}})",
    .reloadsSpriteSheets = true,
    .opening = {1, 2, 3},
    .interludes = {{"s05_first", {{8}, {9}, {10}}, "s05"}, {"s04_first", {{7}}, "s04"}},
    .ending = {.node = "s05_p02_3_over", .lines = {{4}, {5}, {6}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

// The popped names in items cannot be worked out from their keys in this room: the bluedragon key
// opens s05_p02_2_waterdragon_p. Renaming a picture therefore means looking up its partner by
// hand.
template RoomClass describe<Maho2021>();

}  // namespace vaultlark::rooms
