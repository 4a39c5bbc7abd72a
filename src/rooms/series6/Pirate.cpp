// A treasure lies buried on the Island of Legends.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Pirate : public RoomFrame<Pirate> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Step 26_1 is an extra step placed between 26 and 27, which leaves the later numbers as they
// were. With both ends of each range counted, that makes 26 + 1 + 11 = 38 steps. The last number,
// 37, is therefore not the step count.
constinit const RoomSheet Pirate::kSheet{
    .name = "Pirate",
    .story =
        {
            {1,
             {.en = "Vudov: We have finally arrived at the Island of Legends.",
              .zh = "武多夫：我们终于来到传说之岛了。",
              .ja = "ヴドフ：ついに伝説の島に着いたぞ。",
              .ko = "부도프: 드디어 전설의 섬에 도착했어요.",
              .zhHant = "武多夫：我們終於來到傳說之島了。"}},
            {2,
             {.en = "Uncle: Find the treasure buried on this island.",
              .zh = "叔叔：去找出埋在这座岛上的宝藏吧。",
              .ja = "おじさん：この島に眠る宝を見つけ出そう。",
              .ko = "삼촌: 이 섬에 묻힌 보물을 찾아보자.",
              .zhHant = "叔叔：去找出埋在這座島上的寶藏吧。"}},
            {4,
             {.en = "Vudov: Here, the legendary treasure!",
              .zh = "武多夫：在这里，传说中的宝藏！",
              .ja = "ヴドフ：あった、伝説の宝だ！",
              .ko = "부도프: 여기 있어요, 전설의 보물이에요!",
              .zhHant = "武多夫：在這裡，傳說中的寶藏！"}},
            {5,
             {.en = "Uncle: Great, as expected from you.",
              .zh = "叔叔：太棒了，真不愧是你。",
              .ja = "おじさん：よくやった、さすがだね。",
              .ko = "삼촌: 훌륭해, 역시 너답구나.",
              .zhHant = "叔叔：太棒了，真不愧是你。"}},
        },
    .labels = {{"4-5", "结束场"}},
    .steps = "1-26 26_1 27-37",
    .texts = {{"hint_16", {.zh = "  "}}},
    .pictures = {.others = {{"help_1", "img/hint_images/a_h37.jpg"},
                            {"help_2", "img/hint_images/a_h38.jpg"},
                            {"help_3", "img/hint_images/a_h39.jpg"}}},
    .items = R"({
        "s05_p04_bottle_i.png":{"pop":["s05_p04_bottle"]},
        "s02_p01_1_compass_i.png":{"pop":["s02_p01_1_compass"]}})",
    .opening = {1, 2},
    .ending = {.node = "s05_p05_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Pirate>();

}  // namespace vaultlark::rooms
