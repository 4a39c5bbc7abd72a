// Helping a farmer to find the tyre of his planter.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes one room as constant data: story lines in five languages, step order, item rules and
// the lines that open and close it. The class holds no state of its own; setupStaticVars passes
// the object and kSheet to install. Lines are referred to by id, so a renumbered story line must
// also be renumbered in opening, ending and the label key.
class Farm : public RoomFrame<Farm> {
public:
    static const RoomSheet kSheet;

    // kSheet has static storage, so a reference to it stays valid until the program ends.
    void setupStaticVars() override { install(*this, kSheet); }
};

// The two combine entries name each other and give the same combineItem and hints, so the pair
// must be edited together. Reading each range with both ends, steps names 15 + 1 + 22 = 38 steps,
// with 15_1 between 15 and 16.
constinit const RoomSheet Farm::kSheet{
    .name = "Farm",
    .story =
        {
            {1,
             {.en = "Uncle: What a lovely day, let's visit the pasture!",
              .zh = "叔叔：天气真好，我们去牧场看看吧！",
              .ja = "おじさん：いい天気だ、牧場へ行ってみよう！",
              .ko = "삼촌: 날씨가 참 좋구나, 목장에 가 보자!",
              .zhHant = "叔叔：天氣真好，我們去牧場看看吧！"}},
            {2,
             {.en = "Vudov: That farmer can't find the tire of the planter.",
              .zh = "武多夫：那位农夫找不到播种机的轮胎了。",
              .ja = "ヴドフ：あの農家さん、種まき機のタイヤが見つからないんだって。",
              .ko = "부도프: 저 농부 아저씨가 파종기 타이어를 못 찾고 있어요.",
              .zhHant = "武多夫：那位農夫找不到播種機的輪胎了。"}},
            {3,
             {.en = "Uncle: Maybe the farmer needs some help.",
              .zh = "叔叔：也许他需要帮忙。",
              .ja = "おじさん：手伝ってあげたほうがよさそうだね。",
              .ko = "삼촌: 도움이 필요하실지도 모르겠구나.",
              .zhHant = "叔叔：也許他需要幫忙。"}},
            {4,
             {.en = "Vudov: Phew, I finally found it.",
              .zh = "武多夫：呼，总算找到了。",
              .ja = "ヴドフ：ふう、やっと見つけた。",
              .ko = "부도프: 휴, 드디어 찾았어요.",
              .zhHant = "武多夫：呼，總算找到了。"}},
            {5,
             {.en = "Uncle: Let's enjoy the leisurely pastoral time.",
              .zh = "叔叔：来享受悠闲的田园时光吧。",
              .ja = "おじさん：のどかな田園のひとときを楽しもう。",
              .ko = "삼촌: 한가로운 전원의 시간을 즐겨 보자.",
              .zhHant = "叔叔：來享受悠閒的田園時光吧。"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-15 15_1 16-37",
    .items = R"({
        "s04_p03_phone_i.png":{"pop":["s04_p03_phone"]},
        "s04_p03_phone_1_i.png":{"pop":["s04_p03_phone_1"]},
        "s00_p02_2_1_knifetip_i.png":{
            "combine":["s05_p04_2_shearerhandle_i.png"],
            "combineItem":["s05_p04_2_shearerhandle_hearer_i.png"],
            "hints":["answer_19","hint_19"]},
        "s05_p04_2_shearerhandle_i.png":{
            "combine":["s00_p02_2_1_knifetip_i.png"],
            "combineItem":["s05_p04_2_shearerhandle_hearer_i.png"],
            "hints":["answer_19","hint_19"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p02_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Emits describe for this class in this translation unit, so other code can link to it without
// seeing Farm.
template RoomClass describe<Farm>();

}  // namespace vaultlark::rooms
