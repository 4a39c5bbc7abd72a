// Getting the house ready for the New Year.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Builds a room out of one constant sheet, which the setupStaticVars hook passes to install. The
// story numbers split cleanly: 1 to 3 open, 4 belongs to the text case, and 5 to 8 end the room,
// with no line used twice. The text case and the ending sit in different scenes, s01_p04 and
// s00_p01, so moving one doesn't call for moving the other.
class NewYear2020 : public RoomFrame<NewYear2020> {
public:
    // Declared with its type only, which keeps the long table out of the class body.
    static const RoomSheet kSheet;

    // Kept to a single call, so changes to the room's content belong in the sheet and not here.
    void setupStaticVars() override { install(*this, kSheet); }
};

// An item can have more than one kind of rule: s00_p05_01_stick_i.png has a pop entry and also
// joins with s05_p05_shovelpart_i.png to give s05_p05_shovel_i.png. The shovel part lists the same
// result and the same hint_26, but no pop. The s03_p06_niddle_i.png and s01_p03_line_i.png entries
// mirror each other fully under hint_17. steps places 44 between 13 and 14, so its highest number
// is not its last, which is 43. Uncle has no line in the ending, and no Ink is given there.
constinit const RoomSheet NewYear2020::kSheet{
    .name = "NewYear2020",
    .story =
        {
            {1,
             {.en = "Uncle: The New Year is almost here.",
              .zh = "叔叔：新年就要到了。",
              .ja = "おじさん：もうすぐお正月だね。",
              .ko = "삼촌: 곧 새해로구나.",
              .zhHant = "叔叔：新年就要到了。"}},
            {2,
             {.en = "Vudov: And we haven't put up any decorations!",
              .zh = "武多夫：我们还什么都没装饰呢！",
              .ja = "ヴドフ：まだ何も飾っていないよ！",
              .ko = "부도프: 아직 아무것도 안 꾸몄어요!",
              .zhHant = "武多夫：我們還什麼都沒裝飾呢！"}},
            {3,
             {.en = "Uncle: Then let's get to work.",
              .zh = "叔叔：那我们就动手吧。",
              .ja = "おじさん：それじゃあ、取りかかろう。",
              .ko = "삼촌: 그럼 어서 시작하자.",
              .zhHant = "叔叔：那我們就動手吧。"}},
            {4,
             {.en = "Vudov: This corner still looks bare.",
              .zh = "武多夫：这个角落还空荡荡的。",
              .ja = "ヴドフ：ここはまだ寂しいなあ。",
              .ko = "부도프: 이쪽은 아직 허전해요.",
              .zhHant = "武多夫：這個角落還空蕩蕩的。"}},
            {5,
             {.en = "Vudov: The whole house is shining.",
              .zh = "武多夫：整个家都亮堂堂的。",
              .ja = "ヴドフ：家じゅうぴかぴかだ。",
              .ko = "부도프: 온 집 안이 반짝거려요.",
              .zhHant = "武多夫：整個家都亮堂堂的。"}},
            {6,
             {.en = "Vudov: And dinner smells wonderful.",
              .zh = "武多夫：年夜饭闻起来真香。",
              .ja = "ヴドフ：ごちそうもいいにおい。",
              .ko = "부도프: 저녁 냄새도 정말 좋아요.",
              .zhHant = "武多夫：年夜飯聞起來真香。"}},
            {7,
             {.en = "Vudov: Three, two, one...",
              .zh = "武多夫：三、二、一……",
              .ja = "ヴドフ：さん、に、いち……",
              .ko = "부도프: 셋, 둘, 하나...",
              .zhHant = "武多夫：三、二、一……"}},
            {8,
             {.en = "Vudov: Happy New Year!",
              .zh = "武多夫：新年快乐！",
              .ja = "ヴドフ：あけましておめでとう！",
              .ko = "부도프: 새해 복 많이 받으세요!",
              .zhHant = "武多夫：新年快樂！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-13 44 14-43",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p03_cup_i.png":{"pop":["s01_p03_cup"]},
        "s05_p05_pot_i.png":{"pop":["s05_p05_pot"]},
        "s05_p05_shovelpart_i.png":{"hints":["hint_26","answer_26"],"combine":["s00_p05_01_stick_i.png"],"combineItem":["s05_p05_shovel_i.png"]},
        "s00_p05_01_stick_i.png":{"hints":["hint_26","answer_26"],"pop":["s00_p05_01_stick"],"combine":["s05_p05_shovelpart_i.png"],"combineItem":["s05_p05_shovel_i.png"]},
        "s03_p06_niddle_i.png":{"hints":["hint_17","answer_17"],"combine":["s01_p03_line_i.png"],"combineItem":["s01_p03_zhenxian_i.png"]},
        "s01_p03_line_i.png":{"hints":["hint_17","answer_17"],"combine":["s03_p06_niddle_i.png"],"combineItem":["s01_p03_zhenxian_i.png"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s01_p04", "s01_p04_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}, {8}}, .form = EndingForm::Animated},
};

// Makes the compiler generate this version of describe even though nothing nearby calls it.
template RoomClass describe<NewYear2020>();

}  // namespace vaultlark::rooms
