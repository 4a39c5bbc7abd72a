// A school visit to the fire station.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies the fire station room as one constant sheet and passes it to install from
// setupStaticVars. Two story lines open the room and three close it, the last of them in yellow.
// Opening and ending pick lines by id, not by position in the table.
class FireStation : public RoomFrame<FireStation> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps text is two adjacent literals that the compiler joins with nothing between them. The
// space after 31 at the end of the first is therefore needed: without it 31 and 32a would run
// together as 3132a. Counting both ends of each range, there are the numbers 1 to 33 plus 13
// lettered steps, 46 in all; step 32 takes three places, as 32a, 32b and 32.
constinit const RoomSheet FireStation::kSheet{
    .name = "FireStation",
    .story =
        {
            {1,
             {.en = "Vudov: Today, the school organizes a visit to the fire station.",
              .zh = "武多夫：今天学校组织我们参观消防站。",
              .ja = "ヴドフ：今日は学校の行事で消防署の見学だよ。",
              .ko = "부도프: 오늘은 학교에서 소방서 견학을 가는 날이에요.",
              .zhHant = "武多夫：今天學校組織我們參觀消防站。"}},
            {2,
             {.en = "Uncle: Let's take a look at what firefighters do in a day.",
              .zh = "叔叔：来看看消防员的一天都做些什么吧。",
              .ja = "おじさん：消防士さんの一日を見てみよう。",
              .ko = "삼촌: 소방관이 하루 동안 무슨 일을 하는지 살펴보자.",
              .zhHant = "叔叔：來看看消防員的一天都做些什麼吧。"}},
            {3,
             {.en = "Vudov: Firefighters are really COOL!",
              .zh = "武多夫：消防员真是太酷了！",
              .ja = "ヴドフ：消防士さんって本当にかっこいい！",
              .ko = "부도프: 소방관은 정말 멋져요!",
              .zhHant = "武多夫：消防員真是太酷了！"}},
            {4,
             {.en = "Vudov: I want to be a firefighter when I grow up~",
              .zh = "武多夫：我长大以后也要当消防员～",
              .ja = "ヴドフ：大きくなったら消防士になりたいな～",
              .ko = "부도프: 저도 커서 소방관이 되고 싶어요~",
              .zhHant = "武多夫：我長大以後也要當消防員～"}},
            {5,
             {.en = "Uncle: Then you have to hard work~",
              .zh = "叔叔：那你可得好好努力哦～",
              .ja = "おじさん：それなら、がんばらないとね～",
              .ko = "삼촌: 그러려면 열심히 노력해야겠구나~",
              .zhHant = "叔叔：那你可得好好努力哦～"}},
        },
    // A step of several deeds is one step for each, and the last keeps the number.
    .steps =
        "1 2a 2 3a 3 4a 4 5-6 7a 7 8-17 18a 18 19 20a 20 21 22a 22 23 24a 24 25 26a 26 27-28 29a 29 30a 30 31 "
        "32a 32b 32 33",
    .items = R"({
        "s02_p02_2_1_receipt_i.png":{"pop":["s02_p02_2_1_receipt"]},
        "s02_p02_3_1_crookedkey_i.png":{"pop":["s02_p02_3_1_crookedkey"]}})",
    .opening = {1, 2},
    .ending = {.node = "s04_p03_1_over", .lines = {{3}, {4}, {5, Ink::Yellow}}},
};

// The class name here must follow any renaming of the class; the .name string is separate and the
// compiler does not compare them.
template RoomClass describe<FireStation>();

}  // namespace vaultlark::rooms
