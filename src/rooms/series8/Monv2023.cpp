// A witch's house, where Uncle has been turned into a frog.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room with two item combinations and a line of dialogue that is attached to a scene and
// not to the opening or ending. All of it is constant data that setupStaticVars passes to install.
// Story numbers connect the parts: 1 and 2 open, 3 is placed through textCases, and 4 closes.
class Monv2023 : public RoomFrame<Monv2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Monv2023::kSheet{
    .name = "Monv2023",
    .story =
        {
            {1,
             {.en = "Vudov: Uncle, I told you not to drink from the witch's kettle!",
              .zh = "武多夫：叔叔，我说过别喝魔女锅里的东西！",
              .ja = "ヴドフ：おじさん、魔女の鍋のものは飲んじゃだめって言ったのに！",
              .ko = "부도프: 삼촌, 마녀의 솥에 든 건 마시지 말랬잖아요!",
              .zhHant = "武多夫：叔叔，我說過別喝魔女鍋裡的東西！"}},
            {2,
             {.en = "Uncle: Ribbit. It smelled like soup. Please find a way to change me back.",
              .zh = "叔叔：呱。闻着像汤嘛。快想办法把我变回去。",
              .ja = "おじさん：ケロケロ。スープのにおいがしたんだ。元に戻す方法を探しておくれ。",
              .ko = "삼촌: 개굴. 수프 냄새가 났는걸. 원래대로 돌아갈 방법을 찾아 주렴.",
              .zhHant = "叔叔：呱。聞著像湯嘛。快想辦法把我變回去。"}},
            {3,
             {.en = "Witch: My wand has lost its power. Only a sun crystal can wake it.",
              .zh = "魔女：我的魔杖失去了魔力，只有太阳水晶才能唤醒它。",
              .ja = "魔女：杖の魔力が切れてしまってね。太陽の水晶がなければ目覚めないよ。",
              .ko = "마녀: 내 지팡이가 힘을 잃었어. 태양 수정만이 깨울 수 있지.",
              .zhHant = "魔女：我的魔杖失去了魔力，只有太陽水晶才能喚醒它。"}},
            {4,
             {.en = "Vudov: The spell worked! Welcome back, Uncle. Stop looking at that fly.",
              .zh = "武多夫：咒语成功了！欢迎回来，叔叔。别再盯着那只苍蝇啦。",
              .ja = "ヴドフ：魔法が効いた！おかえり、おじさん。もうハエを目で追わないで。",
              .ko = "부도프: 주문이 통했어요! 돌아오셨네요, 삼촌. 파리는 그만 쳐다보세요.",
              .zhHant = "武多夫：咒語成功了！歡迎回來，叔叔。別再盯著那隻蒼蠅啦。"}},
        },
    .labels = {{"3", "中场"}},
    .steps = "1-26 26_1 27-58",
    .items = R"({
        "s07_p04_bow_i.png":{
            "combine":["s09_p04_2_spider_i.png"],
            "combineItem":["s07_p04_bow_arrow_i.png"],
            "hints":["answer_40","hint_40"]},
        "s09_p04_2_spider_i.png":{
            "combine":["s07_p04_bow_i.png"],
            "combineItem":["s07_p04_bow_arrow_i.png"],
            "hints":["answer_40","hint_40"]},
        "s03_p01_wand_i.png":{
            "combine":["s00_p03_suncrystal_i.png"],
            "combineItem":["s03_p01_wand_magic_i.png"],
            "hints":["answer_19","hint_19"]},
        "s00_p03_suncrystal_i.png":{
            "combine":["s03_p01_wand_i.png"],
            "combineItem":["s03_p01_wand_magic_i.png"],
            "hints":["answer_19","hint_19"]}})",
    .opening = {1, 2},
    .textCases = {{"s03_p03", "s03_p03_info", 3}},
    .ending = {.node = "s08_p01_3_over", .lines = {{4}}},
};

// One explicit instantiation per room is allowed in the whole program, so this line must not be
// repeated elsewhere.
template RoomClass describe<Monv2023>();

}  // namespace vaultlark::rooms
