// A passport dropped in Las Vegas.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room as constant data, with two item combinations besides the story. setupStaticVars
// hands the sheet to install, which is all the class does itself. Inside the sheet, the opening
// and the ending refer to story lines by id, and the items refer to each other by image name, so a
// rename must reach every place that uses the name.
class Vegas2024 : public RoomFrame<Vegas2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Vegas2024::kSheet{
    .name = "Vegas2024",
    .story =
        {
            {1,
             {.en = "Vudov: The pretty lady is so beautiful!",
              .zh = "武多夫：那位漂亮姐姐真美！",
              .ja = "ヴドフ：あのお姉さん、すごくきれい！",
              .ko = "부도프: 저 누나 정말 예뻐요!",
              .zhHant = "武多夫：那位漂亮姐姐真美！"}},
            {2,
             {.en = "Uncle: The performance was really nice. It's about time to go.",
              .zh = "叔叔：演出真不错，差不多该走了。",
              .ja = "おじさん：いいショーだったね。そろそろ行こうか。",
              .ko = "삼촌: 공연이 참 좋았구나. 이제 슬슬 가자.",
              .zhHant = "叔叔：演出真不錯，差不多該走了。"}},
            {3,
             {.en = "Vudov: Oh,no! Oh no! I dropped my passport. Without it, we can't get out of here!",
              .zh = "武多夫：糟了！糟了！我的护照掉了，没有它我们就走不了了！",
              .ja = "ヴドフ：大変！大変だ！パスポートを落としちゃった。あれがないと帰れないよ！",
              .ko = "부도프: 안 돼! 큰일이에요! 여권을 떨어뜨렸어요. 그게 없으면 여기서 못 나가요!",
              .zhHant = "武多夫：糟了！糟了！我的護照掉了，沒有它我們就走不了了！"}},
            {4,
             {.en = "Uncle: Being together with family is more valuable than earning more money.",
              .zh = "叔叔：和家人在一起，比赚更多的钱更宝贵。",
              .ja = "おじさん：お金をたくさん稼ぐより、家族と一緒にいるほうが大切だね。",
              .ko = "삼촌: 돈을 더 버는 것보다 가족과 함께하는 게 더 소중하단다.",
              .zhHant = "叔叔：和家人在一起，比賺更多的錢更寶貴。"}},
            {5,
             {.en = "Vudov: Uncle! Isn't that the wedding car you rented?",
              .zh = "武多夫：叔叔！那不是你租的婚车吗？",
              .ja = "ヴドフ：おじさん！あれ、おじさんが借りたウエディングカーじゃない？",
              .ko = "부도프: 삼촌! 저거 삼촌이 빌린 웨딩카 아니에요?",
              .zhHant = "武多夫：叔叔！那不是你租的婚車嗎？"}},
            {6,
             {.en = "Uncle: What! Let's go after it quickly!",
              .zh = "叔叔：什么！快追！",
              .ja = "おじさん：なんだって！早く追いかけよう！",
              .ko = "삼촌: 뭐라고! 어서 쫓아가자!",
              .zhHant = "叔叔：什麼！快追！"}},
        },
    .steps = "1-37",
    .items = R"({
        "s01_p02_2_flag_i.png":{
            "combine":["s00_p04_toothpick_i.png"],
            "combineItem":["s01_p02_2_newflag_i.png"],
            "hints":["answer_14","hint_14"]},
        "s00_p04_toothpick_i.png":{
            "combine":["s01_p02_2_flag_i.png"],
            "combineItem":["s01_p02_2_newflag_i.png"],
            "hints":["answer_14","hint_14"]},
        "s00_p05_razor_i.png":{
            "combine":["n93_j91_5_battery_i.png"],
            "combineItem":["s00_p05_newrazor_i.png"],
            "hints":["answer_24","hint_24"]},
        "n93_j91_5_battery_i.png":{
            "combine":["s00_p05_razor_i.png"],
            "combineItem":["s00_p05_newrazor_i.png"],
            "hints":["answer_24","hint_24"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_over", .lines = {{4}, {5, Ink::Yellow}, {6}}},
};

// The instantiation needs the complete class, so it stays below the definition.
template RoomClass describe<Vegas2024>();

}  // namespace vaultlark::rooms
