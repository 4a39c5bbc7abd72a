// A house of riddles, set by Uncle.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Quiz2020 : public RoomFrame<Quiz2020> {
public:
    // The const matters: the rules and numbers in the sheet depend on one another, so none may be
    // altered while the program runs.
    static const RoomSheet kSheet;

    // Does no work of its own beyond the call, so it holds no state that a second call would have
    // to reset.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Pop names need care, as the key does not always give them: s04_p06_2_tape0_i.png pops
// s04_p06_2_tape and s05_p04_key0_i.png pops s05_p04_key, both without the 0. The rope and the
// bucket list each other, and both lead to s01_p04_ropebucket_i.png under hint_21, so the result
// is the same from either side. constinit makes the build fail if the sheet can't be fixed before
// the program starts, which also rules out trouble with the order of static objects.
constinit const RoomSheet Quiz2020::kSheet{
    .name = "Quiz2020",
    .story =
        {
            {1,
             {.en = "Uncle: I've filled the house with riddles for you.",
              .zh = "叔叔：我在家里到处都给你设了谜题。",
              .ja = "おじさん：家じゅうに謎をしかけておいたよ。",
              .ko = "삼촌: 집 안 곳곳에 수수께끼를 숨겨 두었단다.",
              .zhHant = "叔叔：我在家裡到處都給你設了謎題。"}},
            {2,
             {.en = "Vudov: Is there a prize?",
              .zh = "武多夫：有奖品吗？",
              .ja = "ヴドフ：賞品はあるの？",
              .ko = "부도프: 상품도 있어요?",
              .zhHant = "武多夫：有獎品嗎？"}},
            {3,
             {.en = "Uncle: Solve them all and you'll see.",
              .zh = "叔叔：全部解开你就知道了。",
              .ja = "おじさん：ぜんぶ解けばわかるさ。",
              .ko = "삼촌: 다 풀면 알게 될 거야.",
              .zhHant = "叔叔：全部解開你就知道了。"}},
            {4,
             {.en = "Vudov: This must be the last riddle. I'll come back to it.",
              .zh = "武多夫：这一定是最后一题，等会儿再来。",
              .ja = "ヴドフ：これが最後の謎だな。あとでまた来よう。",
              .ko = "부도프: 이게 마지막 문제 같아요. 나중에 다시 올게요.",
              .zhHant = "武多夫：這一定是最後一題，等會兒再來。"}},
            {5,
             {.en = "Vudov: That was the last one!",
              .zh = "武多夫：这是最后一题啦！",
              .ja = "ヴドフ：これで最後だ！",
              .ko = "부도프: 이게 마지막이었어요!",
              .zhHant = "武多夫：這是最後一題啦！"}},
            {6,
             {.en = "Vudov: Some of them were really hard.",
              .zh = "武多夫：有几题真的好难。",
              .ja = "ヴドフ：すごく難しいのもあったなあ。",
              .ko = "부도프: 몇 개는 정말 어려웠어요.",
              .zhHant = "武多夫：有幾題真的好難。"}},
            {7,
             {.en = "Vudov: And the prize is a whole cake!",
              .zh = "武多夫：奖品是一整个蛋糕！",
              .ja = "ヴドフ：賞品はケーキまるごとだ！",
              .ko = "부도프: 상품은 케이크 한 판이에요!",
              .zhHant = "武多夫：獎品是一整個蛋糕！"}},
            {8,
             {.en = "Vudov: Next time I'll set the riddles.",
              .zh = "武多夫：下次换我来出题。",
              .ja = "ヴドフ：今度はぼくが謎を出すね。",
              .ko = "부도프: 다음에는 제가 문제를 낼게요.",
              .zhHant = "武多夫：下次換我來出題。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-44",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p04_shaper_i.png":{"pop":["s00_p04_shaper"]},
        "s00_p07_box_i.png":{"pop":["s00_p07_box"]},
        "s00_p06_1_bottle_i.png":{"pop":["s00_p06_1_bottle"]},
        "s04_p06_2_tape0_i.png":{"pop":["s04_p06_2_tape"]},
        "s05_p04_key0_i.png":{"pop":["s05_p04_key"]},
        "s01_p04_rope_i.png":{"hints":["hint_21","answer_21"],"combine":["s02_p01_1_bucket_i.png"],"combineItem":["s01_p04_ropebucket_i.png"]},
        "s02_p01_1_bucket_i.png":{"hints":["hint_21","answer_21"],"combine":["s01_p04_rope_i.png"],"combineItem":["s01_p04_ropebucket_i.png"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}, {8}}, .form = EndingForm::Animated},
};

// Ends with a semicolon and no body, because the body comes from the describe template itself.
template RoomClass describe<Quiz2020>();

}  // namespace vaultlark::rooms
