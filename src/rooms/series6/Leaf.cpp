// Red leaves in the mountains, and a lost souvenir.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Describes a mountain room with 47 steps and one item that opens a pop-up entry. The data stays
// in the constant kSheet, and setupStaticVars connects it to the room object by calling install.
// The object adds no fields, so what sets this room apart from its siblings is the sheet and the
// type itself.
class Leaf : public RoomFrame<Leaf> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Leaf::kSheet{
    .name = "Leaf",
    .story =
        {
            {1,
             {.en = "Vudov: The red leaves all over the mountains are so beautiful!",
              .zh = "武多夫：满山的红叶真美啊！",
              .ja = "ヴドフ：山一面の紅葉がきれいだなあ！",
              .ko = "부도프: 온 산의 단풍이 정말 아름다워요!",
              .zhHant = "武多夫：滿山的紅葉真美啊！"}},
            {2,
             {.en = "Vudov: Huh? I can't find any souvenirs to bring to friends!",
              .zh = "武多夫：咦？要带给朋友的纪念品不见了！",
              .ja = "ヴドフ：あれ？友だちへのおみやげが見つからない！",
              .ko = "부도프: 어? 친구들에게 줄 기념품이 안 보여요!",
              .zhHant = "武多夫：咦？要帶給朋友的紀念品不見了！"}},
            {3,
             {.en = "Uncle: Let's look for it together!",
              .zh = "叔叔：我们一起找找吧！",
              .ja = "おじさん：一緒に探そう！",
              .ko = "삼촌: 같이 찾아보자!",
              .zhHant = "叔叔：我們一起找找吧！"}},
            {4,
             {.en = "Vudov: Ah! Found a souvenir!",
              .zh = "武多夫：啊！找到纪念品了！",
              .ja = "ヴドフ：あっ！おみやげがあった！",
              .ko = "부도프: 아! 기념품을 찾았어요!",
              .zhHant = "武多夫：啊！找到紀念品了！"}},
            {5,
             {.en = "Uncle: It's still early, let's enjoy the beauty of the red leaves!",
              .zh = "叔叔：时间还早，好好欣赏红叶吧！",
              .ja = "おじさん：まだ時間もあるし、紅葉を楽しもう！",
              .ko = "삼촌: 아직 이르니 단풍을 마음껏 즐기자!",
              .zhHant = "叔叔：時間還早，好好欣賞紅葉吧！"}},
        },
    .labels = {{"4-5", "结束语"}},
    .steps = "1-47",
    .items = R"({"s06_p01_2_kettle_i.png":{"pop":["s06_p01_2_kettle"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s02_p04_1_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Leaf>();

}  // namespace vaultlark::rooms
