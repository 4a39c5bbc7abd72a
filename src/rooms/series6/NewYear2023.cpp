// The Chinese New Year in Chinatown.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds the Chinatown room: five story lines, 34 steps, an opening of three lines and an ending of
// two. The control path is short, as setupStaticVars gives install the object and its sheet. No
// items, pictures or games are named, so those fields stay at their defaults.
class NewYear2023 : public RoomFrame<NewYear2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Each story line fills five language fields by name, so a translation can't slip into the wrong
// language by position. A field left out would still compile and would quietly take its default,
// so check all five when adding a line.
constinit const RoomSheet NewYear2023::kSheet{
    .name = "NewYear2023",
    .story =
        {
            {1,
             {.en = "Vudov: The New Year is here!",
              .zh = "武多夫：新年到啦！",
              .ja = "ヴドフ：新年がやってきた！",
              .ko = "부도프: 새해가 밝았어요!",
              .zhHant = "武多夫：新年到啦！"}},
            {2,
             {.en = "Uncle: Happy New Year, Vudov!",
              .zh = "叔叔：新年快乐，武多夫！",
              .ja = "おじさん：あけましておめでとう、ヴドフ！",
              .ko = "삼촌: 새해 복 많이 받으렴, 부도프!",
              .zhHant = "叔叔：新年快樂，武多夫！"}},
            {3,
             {.en = "Vudov: Huh? Chinatown is so lively, let's go to see the Chinese New Year in Chinatown!",
              .zh = "武多夫：咦？唐人街好热闹，我们去那里看看春节吧！",
              .ja = "ヴドフ：あれ？中華街がにぎやかだよ。春節を見に行こう！",
              .ko = "부도프: 어? 차이나타운이 정말 북적여요. 춘절 구경하러 가요!",
              .zhHant = "武多夫：咦？唐人街好熱鬧，我們去那裡看看春節吧！"}},
            {4,
             {.en = "Vudov: I found my lucky money!",
              .zh = "武多夫：我找到压岁钱了！",
              .ja = "ヴドフ：お年玉を見つけたよ！",
              .ko = "부도프: 세뱃돈을 찾았어요!",
              .zhHant = "武多夫：我找到壓歲錢了！"}},
            {5,
             {.en = "Uncle: Health and happiness to you and yours in the new year ahead.",
              .zh = "叔叔：祝你和家人在新的一年里健康快乐。",
              .ja = "おじさん：新しい一年、みなさんが健康で幸せでありますように。",
              .ko = "삼촌: 새해에도 온 가족이 건강하고 행복하길 바란다.",
              .zhHant = "叔叔：祝你和家人在新的一年裡健康快樂。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-34",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p01_1_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<NewYear2023>();

}  // namespace vaultlark::rooms
