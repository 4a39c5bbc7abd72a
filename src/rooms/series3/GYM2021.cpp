// A day at the gym, where Uncle means to lose some weight.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the gym room from a constant sheet that install receives along with the room object.
class GYM2021 : public RoomFrame<GYM2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// No story line here has a zh text, and hasSimplifiedChinese is false to match. Add the flag's
// change and the zh texts for all four lines in one go, since an omitted member is just
// default-initialised and the compiler will not point out a gap. The steps put 8-24 ahead of 6 and
// 7, and 43 ahead of 41 and 42, and still name each number from 1 to 43 once: 5 + 17 + 2 + 16 + 3
// = 43.
constinit const RoomSheet GYM2021::kSheet{
    .name = "GYM2021",
    .story =
        {
            {1,
             {.en = "Uncle: My trousers won't button any more. It's time I lost some weight.",
              .ja = "おじさん：ズボンのボタンが留まらない。そろそろやせないとなあ。",
              .ko = "삼촌: 바지 단추가 안 잠기네. 살을 좀 빼야겠구나.",
              .zhHant = "叔叔：褲子都扣不上了，我該減肥了。"}},
            {2,
             {.en = "Vudov: Come on, I'll take you to the gym!",
              .ja = "ヴドフ：それなら、ジムに連れていってあげる！",
              .ko = "부도프: 가요, 제가 헬스장에 모시고 갈게요!",
              .zhHant = "武多夫：走吧，我帶你去健身房！"}},
            {3,
             {.en = "Vudov: What a workout! Do you feel lighter, Uncle?",
              .ja = "ヴドフ：いい運動だったね！おじさん、軽くなった？",
              .ko = "부도프: 운동 제대로 했네요! 삼촌, 좀 가벼워졌어요?",
              .zhHant = "武多夫：練得真痛快！叔叔，覺得輕一點了嗎？"}},
            {4,
             {.en = "Uncle: I feel hungry. Let's go and have a big dinner.",
              .ja = "おじさん：おなかがすいたよ。ごちそうを食べに行こう。",
              .ko = "삼촌: 배만 고프구나. 저녁이나 푸짐하게 먹으러 가자.",
              .zhHant = "叔叔：我只覺得餓，我們去大吃一頓吧。"}},
        },
    .hasSimplifiedChinese = false,
    .labels = {{"1 2", "开场语"}, {"3 4", "结束语"}},
    .steps = "1-5 8-24 6 7 25-40 43 41 42",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p06_1_ironwire_i.png":{"pop":["s01_p06_1_ironwire"]},
        "s06_p02_1_box_i.png":{"pop":["s06_p02_1_box"]},
        "s05_p04_weighing_i.png":{"pop":["s05_p04_weighing"]},
        "s00_p04_2_shoe_i.png":{"pop":["s00_p04_2_shoe"]}})",
    .opening = {1, 2},
    .ending = {.node = "s02_p03_over", .lines = {{3}, {4}}, .form = EndingForm::Animated},
};

template RoomClass describe<GYM2021>();

}  // namespace vaultlark::rooms
