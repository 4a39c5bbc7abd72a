// An autumn climb to a mountain temple.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room by a sheet of constants: story lines in five languages, steps, one item, an
// opening and an ending. The class only connects that sheet to the room, when setupStaticVars
// calls install. The text is stored once in the story table, and the other fields point to it by
// id.
class Temple2024 : public RoomFrame<Temple2024, LastPosRoom> {
public:
    // Static, so all instances share one sheet and it does not go away with the room it was
    // installed in.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Of the five ids, 1 to 3 belong to the opening and 4 and 5 to the ending. A new line needs an
// entry in the table and its id in one of those lists.
constinit const RoomSheet Temple2024::kSheet{
    .name = "Temple2024",
    .story =
        {
            {1,
             {.en = "Uncle: It's already autumn, so let's go mountain climbing!",
              .zh = "叔叔：已经是秋天了，我们去爬山吧！",
              .ja = "おじさん：もう秋だね、山登りに行こう！",
              .ko = "삼촌: 벌써 가을이니 등산하러 가자!",
              .zhHant = "叔叔：已經是秋天了，我們去爬山吧！"}},
            {2,
             {.en =
                  "Uncle: Come to think of it, there is a famous temple in this mountain, so let's visit there!",
              .zh = "叔叔：说起来，这座山上有座著名的寺庙，我们去参拜吧！",
              .ja = "おじさん：そういえば、この山には有名なお寺があるんだ。お参りしていこう！",
              .ko = "삼촌: 그러고 보니 이 산에 유명한 절이 있단다. 들러 보자!",
              .zhHant = "叔叔：說起來，這座山上有座著名的寺廟，我們去參拜吧！"}},
            {3,
             {.en = "Vudov: What a beautiful temple!",
              .zh = "武多夫：好漂亮的寺庙！",
              .ja = "ヴドフ：なんてきれいなお寺！",
              .ko = "부도프: 정말 아름다운 절이에요!",
              .zhHant = "武多夫：好漂亮的寺廟！"}},
            {4,
             {.en = "Vudov: I collected the Goshuin！",
              .zh = "武多夫：我集到御朱印了！",
              .ja = "ヴドフ：御朱印を集めたよ！",
              .ko = "부도프: 고슈인을 모았어요!",
              .zhHant = "武多夫：我集到御朱印了！"}},
            {5,
             {.en = "Uncle: May my Vudov pass a prestigious school!",
              .zh = "叔叔：保佑我家武多夫考上名校！",
              .ja = "おじさん：うちのヴドフが名門校に合格しますように！",
              .ko = "삼촌: 우리 부도프가 명문 학교에 합격하게 해 주세요!",
              .zhHant = "叔叔：保佑我家武多夫考上名校！"}},
        },
    .steps = "1-38",
    .items = R"({"s05_p06_1_5_note_i.png":{"pop":["s05_p06_1_5_note"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p04_2_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Temple2024>();

}  // namespace vaultlark::rooms
