// A night of comics at an internet café, after the last tram has gone.
#include "rooms/common/Room.h"
#include "rooms/games/RadarLock.h"

namespace vaultlark::rooms {

// The lock game needs no code in this class, since the sheet names it together with its node. The
// include of RadarLock.h is there for that one entry.
class Wangba2022 : public RoomFrame<Wangba2022> {
public:
    // Declared here and defined below the class, where the long table does not get in the way of
    // the interface.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Wangba2022::kSheet{
    .name = "Wangba2022",
    .story =
        {
            {1,
             {.en = "Vudov: Oh no, we've missed the last tram!",
              .zh = "武多夫：糟了，我们错过末班电车了！",
              .ja = "ヴドフ：しまった、終電を逃しちゃった！",
              .ko = "부도프: 이런, 막차를 놓쳤어요!",
              .zhHant = "武多夫：糟了，我們錯過末班電車了！"}},
            {2,
             {.en = "Uncle: Then we'll spend the night at this internet café.",
              .zh = "叔叔：那今晚就在这家网吧过夜吧。",
              .ja = "おじさん：それなら、このネットカフェで夜を明かそう。",
              .ko = "삼촌: 그럼 오늘 밤은 이 인터넷 카페에서 보내자.",
              .zhHant = "叔叔：那今晚就在這家網吧過夜吧。"}},
            {3,
             {.en = "Vudov: Look at all those comics!",
              .zh = "武多夫：这里有好多漫画啊！",
              .ja = "ヴドフ：マンガがこんなにたくさんある！",
              .ko = "부도프: 만화책이 정말 많아요!",
              .zhHant = "武多夫：這裡有好多漫畫啊！"}},
            {4,
             {.en = "Vudov: I read a lot of my favorite comics.",
              .zh = "武多夫：我看了好多喜欢的漫画。",
              .ja = "ヴドフ：大好きなマンガをたくさん読んだよ。",
              .ko = "부도프: 좋아하는 만화를 잔뜩 읽었어요.",
              .zhHant = "武多夫：我看了好多喜歡的漫畫。"}},
            {5,
             {.en = "Uncle: It's the start of a new day.Let's get back.",
              .zh = "叔叔：新的一天开始了，我们回去吧。",
              .ja = "おじさん：新しい一日の始まりだ。さあ、帰ろう。",
              .ko = "삼촌: 새로운 하루가 시작됐구나. 돌아가자.",
              .zhHant = "叔叔：新的一天開始了，我們回去吧。"}},
            {6, {.en = "attack", .zh = "攻击", .ja = "攻撃", .ko = "공격", .zhHant = "攻擊"}},
            {7, {.en = "defense", .zh = "防御", .ja = "防御", .ko = "방어", .zhHant = "防禦"}},
            {8, {.en = "magic", .zh = "魔法", .ja = "魔法", .ko = "마법", .zhHant = "魔法"}},
            {9, {.en = "jump", .zh = "跳跃", .ja = "ジャンプ", .ko = "점프", .zhHant = "跳躍"}},
        },
    .labels = {{"6-9", "info"}},
    .steps = "1-5 6_0 6_1 6-19 20_1 20-31",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s02_p02_2_1_receipt_i.png":{"pop":["s02_p02_2_1_receipt"]},
        "s02_p02_3_1_crookedkey_i.png":{"pop":["s02_p02_3_1_crookedkey"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s03_p02_2", "s03_p02_2_game_lable_0", 6},
                  {"s03_p02_2", "s03_p02_2_game_lable_1", 7},
                  {"s03_p02_2", "s03_p02_2_game_lable_2", 8},
                  {"s03_p02_2", "s03_p02_2_game_lable_3", 9}},
    .ending = {.node = "s00_p01_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<RadarLock>("s01_p04_lock")},
};

// This is an instantiation, not a call: nothing runs at this point.
template RoomClass describe<Wangba2022>();

}  // namespace vaultlark::rooms
