// A race for the treasure that is said to lie buried at the campsite.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Keeps a whole room in one constant table and leaves the class a single job, passing that table
// to install. The opening plays texts 1 to 4 and the ending 5 and 6, chosen by number from the
// same story list. The item rules hold one combination, written from both sides, and one item with
// a pop entry.
class Camping2022 : public RoomFrame<Camping2022> {
public:
    static const RoomSheet kSheet;

    // install receives the object as well as the table, because the table is shared by the class
    // and can't say which room object is being set up.
    void setupStaticVars() override { install(*this, kSheet); }
};

// The step list is not one unbroken run: it adds 4_1 and 29_1 and leaves out 35. Read as inclusive
// ranges it names 4 + 1 + 25 + 1 + 5 + 12 = 48 steps, although the highest number is 47. The rope
// and wishsign entries point at step 24, which lies inside 5-29; moving that step means changing
// the hint and answer names in both entries.
constinit const RoomSheet Camping2022::kSheet{
    .name = "Camping2022",
    .story =
        {
            {1,
             {.en = "Vudov: We've made it to the campsite at last!",
              .zh = "武多夫：终于到露营地了！",
              .ja = "ヴドフ：やっとキャンプ場に着いた！",
              .ko = "부도프: 드디어 캠핑장에 도착했어요!",
              .zhHant = "武多夫：終於到露營地了！"}},
            {2,
             {.en = "Uncle: They say that a treasure is buried somewhere around here.",
              .zh = "叔叔：据说这附近埋着宝藏呢。",
              .ja = "おじさん：このあたりには宝物が埋まっているらしいよ。",
              .ko = "삼촌: 이 근처 어딘가에 보물이 묻혀 있다는구나.",
              .zhHant = "叔叔：據說這附近埋著寶藏呢。"}},
            {3,
             {.en = "Vudov: A treasure? Let's see who finds it first!",
              .zh = "武多夫：宝藏？我们比比看谁先找到吧！",
              .ja = "ヴドフ：宝物？どっちが先に見つけるか競争しよう！",
              .ko = "부도프: 보물이요? 누가 먼저 찾나 시합해요!",
              .zhHant = "武多夫：寶藏？我們比比看誰先找到吧！"}},
            {4,
             {.en = "Uncle: You're on. I won't go easy on you!",
              .zh = "叔叔：好啊，我可不会让着你！",
              .ja = "おじさん：いいとも。手加減はしないぞ！",
              .ko = "삼촌: 좋아. 봐주지 않을 거다!",
              .zhHant = "叔叔：好啊，我可不會讓著你！"}},
            {5,
             {.en = "Vudov: I got it!",
              .zh = "武多夫：我找到了！",
              .ja = "ヴドフ：見つけた！",
              .ko = "부도프: 찾았다!",
              .zhHant = "武多夫：我找到了！"}},
            {6,
             {.en = "Uncle: It's getting late. Let's go home and have a rest.",
              .zh = "叔叔：天色不早了，我们回家休息吧。",
              .ja = "おじさん：もう遅いね。家に帰って休もう。",
              .ko = "삼촌: 날이 저무는구나. 집에 가서 쉬자.",
              .zhHant = "叔叔：天色不早了，我們回家休息吧。"}},
        },
    .steps = "1-4 4_1 5-29 29_1 30-34 36-47",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "n93_j91_5_rope_i.png":{"combine":["s02_p02_5_wishsign_i.png"],
            "combineItem":["s02_p02_5_wishsign_after_i.png"],"hints":["hint_24","answer_24"]},
        "s02_p02_5_wishsign_i.png":{"combine":["n93_j91_5_rope_i.png"],
            "combineItem":["s02_p02_5_wishsign_after_i.png"],"hints":["hint_24","answer_24"]},
        "s02_p01_photo_i.png":{"pop":["s02_p01_photo"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s03_p01_2_over", .lines = {{5}, {6, Ink::Yellow}}},
};

template RoomClass describe<Camping2022>();

}  // namespace vaultlark::rooms
