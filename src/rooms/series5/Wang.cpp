// A walk with the dog, once the leash has turned up and the dog has agreed.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// All that is particular to this room sits in one constant sheet, and the class only names it and
// passes it on.
class Wang : public RoomFrame<Wang> {
public:
    // The sheet is const and shared by all objects of the class, so nothing that changes during
    // play can be kept in it.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The broom and the dustpan name each other under combine, and both give the same cleanset and the
// same hints, so the pair is described from either side. A change to the result or the hints has
// to be made in both entries to keep them alike. The two labels, opening words for 1-2 and closing
// words for 3-4, cover the same lines as opening and ending do.
constinit const RoomSheet Wang::kSheet{
    .name = "Wang",
    .story =
        {
            {1,
             {.en = "Vudov: What a fine day! Come on, let's go for a walk. Now, where's your leash?",
              .zh = "武多夫：天气真好！走，我们去散步吧。咦，你的牵引绳呢？",
              .ja = "ヴドフ：いい天気！さあ、散歩に行こう。あれ、リードはどこ？",
              .ko = "부도프: 날씨 좋다! 자, 산책 가자. 어, 목줄이 어디 있지?",
              .zhHant = "武多夫：天氣真好！走，我們去散步吧。咦，你的牽引繩呢？"}},
            {2,
             {.en = "Dog: Woof?",
              .zh = "小狗：汪？",
              .ja = "犬：ワン？",
              .ko = "강아지: 멍?",
              .zhHant = "小狗：汪？"}},
            {3,
             {.en = "Vudov: I never thought that I would need your cooperation to go out!",
              .zh = "武多夫：没想到出个门还需要你的配合！",
              .ja = "ヴドフ：出かけるのに君の協力がいるなんて思わなかったよ！",
              .ko = "부도프: 밖에 나가는 데 네 도움이 필요할 줄은 몰랐어!",
              .zhHant = "武多夫：沒想到出個門還需要你的配合！"}},
            {4,
             {.en = "Dog: woof woof woof!",
              .zh = "小狗：汪汪汪！",
              .ja = "犬：ワンワンワン！",
              .ko = "강아지: 멍멍멍!",
              .zhHant = "小狗：汪汪汪！"}},
        },
    .labels = {{"1-2", "开场语"}, {"3-4", "结束语"}},
    .steps = "1-27",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p01_broom_i.png":{"combine":["s04_p02_3_dustpan_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]},
        "s04_p02_3_dustpan_i.png":{"combine":["s00_p01_broom_i.png"],
            "combineItem":["s04_p02_3_cleanset_i.png"],"hints":["hint_9","answer_9"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p02_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// Emits the code of describe for this room here, where the class is complete.
template RoomClass describe<Wang>();

}  // namespace vaultlark::rooms
