// Getting ready to view the harvest moon.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Supplies a room as a constant sheet that also names its first scene, then passes it to install
// through setupStaticVars. The story lines are found by their numbers and not by their places in
// the table, which matters here because the numbers have a gap.
class Moon2023 : public RoomFrame<Moon2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The table holds four lines numbered 1, 2, 4 and 5. The ending asks for 4 and 5, and there is no
// fifth entry, so these can only be keys. Do not close the gap without changing the ending as
// well. Both items follow one pattern, where s04_p03_4_fan_i.png has s04_p03_4_fan in its pop
// list.
constinit const RoomSheet Moon2023::kSheet{
    .name = "Moon2023",
    .story =
        {
            {1,
             {.en = "Uncle: The harvest moon is tonight, but the clouds are hiding it.",
              .zh = "叔叔：今晚是中秋，月亮却被云遮住了。",
              .ja = "おじさん：今夜は十五夜なのに、月が雲に隠れているね。",
              .ko = "삼촌: 오늘 밤이 한가위인데 구름이 달을 가렸구나.",
              .zhHant = "叔叔：今晚是中秋，月亮卻被雲遮住了。"}},
            {2,
             {.en = "Vudov: Maybe it will come out if it smells dumplings and sweet potatoes!",
              .zh = "武多夫：闻到团子和烤红薯的香味，它说不定就出来了！",
              .ja = "ヴドフ：お団子と焼きいものにおいがしたら、出てくるかも！",
              .ko = "부도프: 경단이랑 군고구마 냄새를 맡으면 나올지도 몰라요!",
              .zhHant = "武多夫：聞到糰子和烤紅薯的香味，它說不定就出來了！"}},
            {4,
             {.en = "Vudov: There it is, so round! I can even see the rabbit.",
              .zh = "武多夫：出来了，好圆啊！连玉兔都看得见。",
              .ja = "ヴドフ：出た、まんまるだ！うさぎまで見えるよ。",
              .ko = "부도프: 나왔어요, 정말 둥글어요! 토끼도 보여요.",
              .zhHant = "武多夫：出來了，好圓啊！連玉兔都看得見。"}},
            {5,
             {.en = "Uncle: Leave one dumpling on the plate for him.",
              .zh = "叔叔：在盘子里给它留一个团子吧。",
              .ja = "おじさん：うさぎさんにお団子をひとつ残しておこうね。",
              .ko = "삼촌: 토끼 몫으로 경단 하나는 남겨 두렴.",
              .zhHant = "叔叔：在盤子裡給它留一個糰子吧。"}},
        },
    .steps = "1-35",
    .items = R"({
        "s04_p03_4_fan_i.png":{"pop":["s04_p03_4_fan"]},
        "s05_p03_2_sweetpotato_i.png":{"pop":["s05_p03_2_sweetpotato"]}})",
    .firstScene = "s05_sp",
    .opening = {1, 2},
    .ending = {.node = "s05_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Gives describe<Moon2023> a definition that other units can link against.
template RoomClass describe<Moon2023>();

}  // namespace vaultlark::rooms
