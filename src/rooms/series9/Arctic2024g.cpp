// A search in the Arctic that ends in a dance for spring.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// The trailing g is part of the name wherever it appears: the class, the string in kSheet and the
// describe argument.
class Arctic2024g : public RoomFrame<Arctic2024g> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Arctic2024g::kSheet{
    .name = "Arctic2024g",
    .story =
        {
            {1,
             {.en = "Vudov: Wow, it's so cold!!!",
              .zh = "武多夫：哇，好冷啊！！！",
              .ja = "ヴドフ：うわあ、寒い！！！",
              .ko = "부도프: 와, 너무 추워요!!!",
              .zhHant = "武多夫：哇，好冷啊！！！"}},
            {2,
             {.en = "Uncle: Look, there's a missing person notice over there.",
              .zh = "叔叔：看，那边有一张寻人启事。",
              .ja = "おじさん：ほら、あそこに尋ね人の貼り紙があるよ。",
              .ko = "삼촌: 보렴, 저기 사람을 찾는 전단이 있구나.",
              .zhHant = "叔叔：看，那邊有一張尋人啟事。"}},
            {3,
             {.en = "Vudov: I want to dance with everyone too! Uncle, come quickly!",
              .zh = "武多夫：我也想和大家一起跳舞！叔叔，快来！",
              .ja = "ヴドフ：ぼくもみんなと踊りたい！おじさん、早く来て！",
              .ko = "부도프: 저도 다 같이 춤추고 싶어요! 삼촌, 빨리 오세요!",
              .zhHant = "武多夫：我也想和大家一起跳舞！叔叔，快來！"}},
            {4,
             {.en = "Uncle: Spring has come to the Arctic.",
              .zh = "叔叔：北极的春天来了。",
              .ja = "おじさん：北極に春が来たね。",
              .ko = "삼촌: 북극에 봄이 왔구나.",
              .zhHant = "叔叔：北極的春天來了。"}},
        },
    .steps = "1-37",
    .items = R"({
        "s02_p02_1_matchburning_i.png":{"pop":["s02_p02_1_matchburning"]},
        "s06_p01_2_stone_i.png":{
            "combine":["s06_p01_1_woodenpole_i.png"],
            "combineItem":["s06_p01_2_drillingrod_i.png"],
            "hints":["answer_20","hint_20"]},
        "s06_p01_1_woodenpole_i.png":{
            "combine":["s06_p01_2_stone_i.png"],
            "combineItem":["s06_p01_2_drillingrod_i.png"],
            "hints":["answer_20","hint_20"]}})",
    .opening = {1, 2},
    .ending = {.node = "s03_p04_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// An explicit instantiation definition may appear only once per program for the same arguments, so
// keep it in this source file and out of headers.
template RoomClass describe<Arctic2024g>();

}  // namespace vaultlark::rooms
