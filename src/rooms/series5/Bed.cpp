// A cold workday morning: get Vudov up, dressed and out of the door, while his quilt talks him into staying.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets a room up from a constant table, but derives from MainScene directly, so unlike a RoomFrame
// room it does not pass its own type to its base. The one override gives the table to install.
// Numbered texts serve the opening, the ending and scene-bound hints, and those hints follow the
// player's progress: 9 before the light is on, 10 once it is, 11 after the heater is running.
class Bed : public MainScene {
public:
    static const RoomSheet kSheet;

    // A virtual call made while the base is still being constructed would not reach this override,
    // so it can only take effect once construction has got as far as Bed.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Story numbers are explicit keys, not positions: they go from 6 to 8, so text 8 is the seventh
// entry, and looking texts up by index would give the wrong line. One text may serve several
// scenes, as 9 does for s00_0 and s00_b. The grip and blade entries mirror each other, with one
// razor as the result and step 20 for the hints, so they have to be edited together. In the
// ending, Ink::Yellow marks 4 and 6, the quilt's replies, and sets them apart from Vudov's 3 and
// 5.
constinit const RoomSheet Bed::kSheet{
    .name = "Bed",
    .story =
        {
            {1,
             {.en = "Vudov: Morning already? I only just closed my eyes...",
              .zh = "武多夫：已经早上了？我明明才刚闭上眼……",
              .ja = "ヴドフ：もう朝？さっき目を閉じたばかりなのに……",
              .ko = "부도프: 벌써 아침이야? 방금 눈을 감았는데...",
              .zhHant = "武多夫：已經早上了？我明明才剛閉上眼……"}},
            {2,
             {.en = "Vudov: It's a workday. This time I really must get up.",
              .zh = "武多夫：今天要上班，这次真的得起床了。",
              .ja = "ヴドフ：今日は仕事だ。今度こそ起きなくちゃ。",
              .ko = "부도프: 출근하는 날이야. 이번엔 정말 일어나야 해.",
              .zhHant = "武多夫：今天要上班，這次真的得起床了。"}},
            {3,
             {.en = "Vudov: Mr. quilt?",
              .zh = "武多夫：被子先生？",
              .ja = "ヴドフ：おふとんさん？",
              .ko = "부도프: 이불 씨?",
              .zhHant = "武多夫：被子先生？"}},
            {4,
             {.en = "Quilt: You worked so hard, get some more sleep.",
              .zh = "被子：你都这么努力了，再睡一会儿吧。",
              .ja = "ふとん：よくがんばったね。もう少しおやすみ。",
              .ko = "이불: 정말 애썼어. 조금 더 자렴.",
              .zhHant = "被子：你都這麼努力了，再睡一會兒吧。"}},
            {5,
             {.en = "Vudov: I can't. I'm gonna be late.",
              .zh = "武多夫：不行，我要迟到了。",
              .ja = "ヴドフ：だめだよ、遅刻しちゃう。",
              .ko = "부도프: 안 돼. 지각한단 말이야.",
              .zhHant = "武多夫：不行，我要遲到了。"}},
            {6,
             {.en = "Quilt: Just a little bit longer...",
              .zh = "被子：就再睡一小会儿……",
              .ja = "ふとん：あとほんの少しだけ……",
              .ko = "이불: 아주 조금만 더...",
              .zhHant = "被子：就再睡一小會兒……"}},
            {8,
             {.en =
                  "Vudov fell asleep so peacefully that even a phone call from his boss did not wake him up.",
              .zh = "武多夫睡得太香了，连老板打来的电话都没能把他吵醒。",
              .ja = "ヴドフはぐっすり眠りこみ、上司からの電話でも目を覚ましませんでした。",
              .ko = "부도프는 너무 곤히 잠들어서 상사의 전화에도 깨지 않았답니다.",
              .zhHant = "武多夫睡得太香了，連老闆打來的電話都沒能把他吵醒。"}},
            {9,
             {.en = "It's so dark. Turn on the light first.",
              .zh = "好黑啊，先把灯打开吧。",
              .ja = "真っ暗だ。まずは明かりをつけよう。",
              .ko = "너무 어두워. 먼저 불을 켜자.",
              .zhHant = "好黑啊，先把燈打開吧。"}},
            {10,
             {.en = "It's so cold outside, turn on the heater.",
              .zh = "被窝外面好冷，把电暖炉打开吧。",
              .ja = "ふとんの外は寒すぎる。ヒーターをつけよう。",
              .ko = "이불 밖은 너무 추워. 히터를 켜자.",
              .zhHant = "被窩外面好冷，把電暖爐打開吧。"}},
            {11,
             {.en = "It's warm, so get up!",
              .zh = "暖和了，起床吧！",
              .ja = "暖かくなった。さあ、起きよう！",
              .ko = "따뜻해졌으니 일어나자!",
              .zhHant = "暖和了，起床吧！"}},
        },
    .labels = {{"1 2", "开场语"},
               {"3-6 8", "结束语"},
               {"9", "睁眼后开灯前点击屏幕"},
               {"10", "打开灯后台词"},
               {"11", "打开电暖炉后"}},
    .steps = "1-31",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s04_p03_4_grip_i.png":{"combine":["s06_p02_2_blade_i.png"],"combineItem":["s04_p03_4_razor_i.png"],
                                "hints":["hint_20","answer_20"]},
        "s06_p02_2_blade_i.png":{"combine":["s04_p03_4_grip_i.png"],"combineItem":["s04_p03_4_razor_i.png"],
                                 "hints":["hint_20","answer_20"]},
        "s02_p02_mobile_i.png":{"pop":["s02_p02_mobile"]}})",
    .opening = {1, 2},
    .textCases = {{"s00_0", "s00_0_hint", 9},
                  {"s00_b", "s00_b_hint", 9},
                  {"s02_p07_a", "s02_p07_hint", 10},
                  {"s02_p06_lock", "s02_p06_hint", 11}},
    .ending = {.node = "s05_p01_1_over", .lines = {{3}, {4, Ink::Yellow}, {5}, {6, Ink::Yellow}}},
};

// describe takes the class as its template argument and is instantiated for Bed just as for a
// class with another base, so Bed has to offer whatever members the template uses.
template RoomClass describe<Bed>();

}  // namespace vaultlark::rooms
