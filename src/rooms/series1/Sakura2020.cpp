// A picnic under the cherry trees.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Sakura2020 : public RoomFrame<Sakura2020> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Step 36 stands second, straight after 1 and before 2-35, so a step's number doesn't give its
// place in the order. The two scissor items name each other, share one combineItem and carry the
// same hints pair, hint_21 and answer_21; keep both entries alike when changing either. Fields not
// named here, such as hasKorean and the answers list, keep the defaults from their own types. Both
// closing lines are Vudov's, so neither sets an ink.
constinit const RoomSheet Sakura2020::kSheet{
    .name = "Sakura2020",
    .story =
        {
            {1,
             {.en = "Vudov: The cherry trees are in bloom!",
              .zh = "武多夫：樱花开啦！",
              .ja = "ヴドフ：桜が咲いたよ！",
              .ko = "부도프: 벚꽃이 피었어요!",
              .zhHant = "武多夫：櫻花開啦！"}},
            {2,
             {.en = "Uncle: Then today is the day for a picnic.",
              .zh = "叔叔：那今天正适合去野餐。",
              .ja = "おじさん：それなら今日はお花見日和だね。",
              .ko = "삼촌: 그럼 오늘은 소풍 가기 딱 좋은 날이구나.",
              .zhHant = "叔叔：那今天正適合去野餐。"}},
            {3,
             {.en = "Vudov: I'll get everything ready.",
              .zh = "武多夫：我来把东西都准备好。",
              .ja = "ヴドフ：ぼくが準備するね。",
              .ko = "부도프: 제가 다 준비할게요.",
              .zhHant = "武多夫：我來把東西都準備好。"}},
            {4,
             {.en = "Vudov: Something is still missing from our picnic.",
              .zh = "武多夫：野餐的东西还没备齐。",
              .ja = "ヴドフ：お花見の準備がまだ足りないよ。",
              .ko = "부도프: 소풍 준비물이 아직 모자라요.",
              .zhHant = "武多夫：野餐的東西還沒備齊。"}},
            {5,
             {.en = "Vudov: The petals are falling like snow.",
              .zh = "武多夫：花瓣像雪一样飘落。",
              .ja = "ヴドフ：花びらが雪みたいに舞っているよ。",
              .ko = "부도프: 꽃잎이 눈처럼 내려요.",
              .zhHant = "武多夫：花瓣像雪一樣飄落。"}},
            {6,
             {.en = "Vudov: Let's come again next spring!",
              .zh = "武多夫：明年春天我们再来吧！",
              .ja = "ヴドフ：来年の春もまた来ようね！",
              .ko = "부도프: 내년 봄에도 또 와요!",
              .zhHant = "武多夫：明年春天我們再來吧！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5 6", "结束语"}},
    .steps = "1 36 2-35",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s03_p07_remote_i.png":{"pop":["s03_p07_remote"]},
        "s04_p04_scissor_i.png":{"hints":["hint_21","answer_21"],"combine":["s05_p01_1_scissor_i.png"],"combineItem":["s05_p01_1_scissors_i.png"]},
        "s05_p01_1_scissor_i.png":{"hints":["hint_21","answer_21"],"combine":["s04_p04_scissor_i.png"],"combineItem":["s05_p01_1_scissors_i.png"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}}, .form = EndingForm::Animated},
};

// Generates describe for Sakura2020 in the unit where its sheet is defined.
template RoomClass describe<Sakura2020>();

}  // namespace vaultlark::rooms
