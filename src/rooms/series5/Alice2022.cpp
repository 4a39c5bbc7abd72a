// A nap over the mathematics books, and a dream of having shrunk.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds a room as a constant table, with a class around it whose one method passes the table to
// install. Story text is stored once under a number and chosen by number elsewhere in the table: 1
// to 3 for the opening, 4 to 6 for the ending, and 7 to 9 for texts tied to particular scenes.
// Changing a number in the story therefore means changing it in those lists and in the labels too.
class Alice2022 : public RoomFrame<Alice2022> {
public:
    // Only declared here; the initialiser stands below the class. Making this constexpr would
    // require the whole table inside the class body.
    static const RoomSheet kSheet;

    // The table has static storage, so a reference to it stays valid however long the room object
    // lives.
    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps string puts 21_1 ahead of 21, so the place of an extra step can't be worked out from
// its number. Read as inclusive ranges it names 20 + 1 + 12 = 33 steps. In textCases a scene may
// occur more than once: s01_p01 has two rows, told apart by their second name, hint1 with text 7
// and hint2 with text 8.
constinit const RoomSheet Alice2022::kSheet{
    .name = "Alice2022",
    .story =
        {
            {1,
             {.en = "Vudov: I'm the first one in the classroom today.",
              .zh = "武多夫：今天我是第一个到教室的。",
              .ja = "ヴドフ：今日は教室に一番乗りだ。",
              .ko = "부도프: 오늘은 내가 교실에 제일 먼저 왔네.",
              .zhHant = "武多夫：今天我是第一個到教室的。"}},
            {2,
             {.en = "Vudov: I'll read my math book until the others come.",
              .zh = "武多夫：趁大家还没来，先看看数学书吧。",
              .ja = "ヴドフ：みんなが来るまで、数学の本を読んでいよう。",
              .ko = "부도프: 친구들이 올 때까지 수학책을 읽어야지.",
              .zhHant = "武多夫：趁大家還沒來，先看看數學書吧。"}},
            {3,
             {.en = "Vudov: Huh? Was that a white rabbit just now?",
              .zh = "武多夫：咦？刚才那是一只白兔吗？",
              .ja = "ヴドフ：あれ？今のは白ウサギ？",
              .ko = "부도프: 어? 방금 그거 하얀 토끼였나?",
              .zhHant = "武多夫：咦？剛才那是一隻白兔嗎？"}},
            {4,
             {.en = "Vudov: Opps,  I fell asleep unconsciously...Reading math books made me sleepy.",
              .zh = "武多夫：哎呀，不知不觉睡着了……一看数学书就犯困。",
              .ja = "ヴドフ：おっと、いつの間にか寝ちゃった……数学の本を読むと眠くなるなあ。",
              .ko = "부도프: 이런, 나도 모르게 잠들었네... 수학책을 읽으니 졸려서.",
              .zhHant = "武多夫：哎呀，不知不覺睡著了……一看數學書就犯困。"}},
            {5,
             {.en = "Vudov: Fortunately, neither my teacher nor my classmates have arrived yet.",
              .zh = "武多夫：还好老师和同学们都还没来。",
              .ja = "ヴドフ：先生もクラスのみんなも、まだ来ていなくてよかった。",
              .ko = "부도프: 다행히 선생님도 친구들도 아직 안 왔어.",
              .zhHant = "武多夫：還好老師和同學們都還沒來。"}},
            {6,
             {.en = "Vudov: What a wonderful adventure that dream was!",
              .zh = "武多夫：那个梦真是一场奇妙的冒险！",
              .ja = "ヴドフ：なんて不思議な冒険の夢だったんだろう！",
              .ko = "부도프: 정말 신기한 모험을 하는 꿈이었어!",
              .zhHant = "武多夫：那個夢真是一場奇妙的冒險！"}},
            {7,
             {.en = "why do I feel dizzy?",
              .zh = "怎么觉得头晕晕的？",
              .ja = "どうしてめまいがするんだろう？",
              .ko = "왜 이렇게 어지럽지?",
              .zhHant = "怎麼覺得頭暈暈的？"}},
            {8,
             {.en = "Huh? How did the table get so big? Oh my god, did I get smaller?",
              .zh = "咦？桌子怎么变得这么大？天哪，是我变小了吗？",
              .ja = "あれ？どうして机がこんなに大きいの？まさか、ぼくが小さくなったの？",
              .ko = "어? 탁자가 왜 이렇게 커졌지? 세상에, 내가 작아진 거야?",
              .zhHant = "咦？桌子怎麼變得這麼大？天哪，是我變小了嗎？"}},
            {9,
             {.en = "Emm...It feels like it's getting warmer.",
              .zh = "嗯……感觉越来越暖和了。",
              .ja = "うーん……だんだん暖かくなってきたみたい。",
              .ko = "음... 점점 따뜻해지는 것 같아.",
              .zhHant = "嗯……感覺越來越暖和了。"}},
        },
    .labels = {{"4-6", "结束语"}},
    .steps = "1-20 21_1 21-32",
    .pictures = {.hints = kNoStep},
    .items = R"({"s09_p01_1_album_i.png":{"pop":["s09_p01_1_album"]}})",
    .reloadsSpriteSheets = true,
    .opening = {1, 2, 3},
    .textCases = {{"s01_p01", "s01_p01_hint1", 7},
                  {"s01_p01", "s01_p01_hint2", 8},
                  {"s02_p01_1", "s02_p01_1_hint", 9}},
    .ending = {.node = "s00_over", .lines = {{4}, {5}, {6}}},
};

// The class must be complete at this point, so the line has to stay below its definition.
template RoomClass describe<Alice2022>();

}  // namespace vaultlark::rooms
