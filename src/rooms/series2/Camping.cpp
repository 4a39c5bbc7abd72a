// A night in a tent, with fireworks over the lake.
#include "rooms/common/Room.h"
#include "rooms/games/Fireworks.h"

namespace vaultlark::rooms {

class Camping : public RoomFrame<Camping> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // Only rocketsPerRound is set, to 8; other settings keep their defaults.
        showFireworksAtTheEnd(*this, {.rocketsPerRound = 8});
    }
};

constinit const RoomSheet Camping::kSheet{
    .name = "Camping",
    .story =
        {
            {1,
             {.en = "Uncle: This is a fine spot for our tent.",
              .zh = "叔叔：这里很适合搭帐篷。",
              .ja = "おじさん：ここはテントを張るのにぴったりだ。",
              .ko = "삼촌: 여기가 텐트 치기에 좋겠구나.",
              .zhHant = "叔叔：這裡很適合搭帳篷。"}},
            {2,
             {.en = "Vudov: Can we have a campfire?",
              .zh = "武多夫：我们可以生篝火吗？",
              .ja = "ヴドフ：たき火をしてもいい？",
              .ko = "부도프: 모닥불 피워도 돼요?",
              .zhHant = "武多夫：我們可以生篝火嗎？"}},
            {3,
             {.en = "Uncle: Of course, if you find what we need.",
              .zh = "叔叔：当然，只要你把东西找齐。",
              .ja = "おじさん：もちろん。必要なものを集めてくれたらね。",
              .ko = "삼촌: 물론이지, 필요한 걸 찾아오면 말이다.",
              .zhHant = "叔叔：當然，只要你把東西找齊。"}},
            {4,
             {.en = "Vudov: There's nothing like a campfire at night.",
              .zh = "武多夫：夜里有堆篝火最棒了。",
              .ja = "ヴドフ：夜はやっぱりたき火だよね。",
              .ko = "부도프: 밤에는 역시 모닥불이 최고예요.",
              .zhHant = "武多夫：夜裡有堆篝火最棒了。"}},
            {5,
             {.en = "Uncle: You made that fire all by yourself.",
              .zh = "叔叔：这堆火可是你自己生的。",
              .ja = "おじさん：ひとりで火をおこせたね。",
              .ko = "삼촌: 혼자서 불을 피웠구나.",
              .zhHant = "叔叔：這堆火可是你自己生的。"}},
            {6,
             {.en = "Vudov: What's that light over the lake?",
              .zh = "武多夫：湖上那道光是什么？",
              .ja = "ヴドフ：湖の上のあの光はなに？",
              .ko = "부도프: 호수 위의 저 빛은 뭐예요?",
              .zhHant = "武多夫：湖上那道光是什麼？"}},
            {7,
             {.en = "Uncle: Fireworks! We have the best seats.",
              .zh = "叔叔：是烟花！我们的位置最好了。",
              .ja = "おじさん：花火だ！ここは特等席だね。",
              .ko = "삼촌: 불꽃놀이다! 여기가 명당이구나.",
              .zhHant = "叔叔：是煙花！我們的位置最好了。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-7", "结束语"}},
    .steps = "1-38",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_match_i.png":{"pop":["s00_p01_match"]},
        "s04_p07_3_paint_i.png":{"pop":["s04_p07_3_paint"]},
        "s05_p03_box_i.png":{"pop":["s05_p03_box"]},
        "s06_p03_straw_i.png":{"pop":["s06_p03_straw"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s05_p01_3_over",
               .lines = {{4}, {5, Ink::Yellow}, {6}, {7, Ink::Yellow}},
               .form = EndingForm::Animated},
};

// Generates describe for Camping in the unit that defines its sheet.
template RoomClass describe<Camping>();

}  // namespace vaultlark::rooms
