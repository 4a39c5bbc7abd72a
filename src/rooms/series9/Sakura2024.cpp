// Cherry blossoms by night, and a missing camera.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Sakura2024 : public RoomFrame<Sakura2024, LastPosRoom> {
public:
    // Static, so the sheet can be read as Sakura2024::kSheet without a room object.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Ids link the parts of the sheet by hand: opening takes 1 to 3 and the ending takes 4, then 5 in
// yellow, so a story line added between them means renumbering those lists or using a free id such
// as 6. The compiler doesn't check that a listed id exists in the story. The ticket's pop target
// is its key without "_i.png".
constinit const RoomSheet Sakura2024::kSheet{
    .name = "Sakura2024",
    .story =
        {
            {1,
             {.en = "Vudov:Speaking of spring, it's definitely about enjoying the flowers!",
              .zh = "武多夫：说到春天，当然就是赏花啦！",
              .ja = "ヴドフ：春といえば、やっぱりお花見だよね！",
              .ko = "부도프: 봄 하면 역시 꽃구경이죠!",
              .zhHant = "武多夫：說到春天，當然就是賞花啦！"}},
            {2,
             {.en = "Uncle: The cherry blossoms at night are truly beautiful.",
              .zh = "叔叔：夜晚的樱花真美啊。",
              .ja = "おじさん：夜桜は本当にきれいだね。",
              .ko = "삼촌: 밤 벚꽃이 정말 아름답구나.",
              .zhHant = "叔叔：夜晚的櫻花真美啊。"}},
            {3,
             {.en = "Uncle: Huh? Where's the camera?",
              .zh = "叔叔：咦？相机在哪儿？",
              .ja = "おじさん：あれ？カメラはどこだ？",
              .ko = "삼촌: 어? 카메라가 어디 갔지?",
              .zhHant = "叔叔：咦？相機在哪兒？"}},
            {4,
             {.en = "Vudov: Ah, here it is.",
              .zh = "武多夫：啊，在这里。",
              .ja = "ヴドフ：あ、ここにあった。",
              .ko = "부도프: 아, 여기 있어요.",
              .zhHant = "武多夫：啊，在這裡。"}},
            {5,
             {.en = "Uncle: Alright, let's now properly enjoy the cherry blossoms.",
              .zh = "叔叔：好，现在好好赏樱吧。",
              .ja = "おじさん：よし、ゆっくり桜を楽しもう。",
              .ko = "삼촌: 자, 이제 제대로 벚꽃을 즐기자.",
              .zhHant = "叔叔：好，現在好好賞櫻吧。"}},
        },
    .steps = "1-36",
    .items = R"({"s02_p02_1_1_brokenticket_i.png":{"pop":["s02_p02_1_1_brokenticket"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p03_2_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Emits describe<Sakura2024>() here even though this file has no call to it; an implicit
// instantiation would happen only on use.
template RoomClass describe<Sakura2024>();

}  // namespace vaultlark::rooms
