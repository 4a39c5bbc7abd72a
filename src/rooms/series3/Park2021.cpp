// A strange amusement park, which is left by rocket.
#include "rooms/common/Room.h"
#include "rooms/games/CodeWheels.h"

namespace vaultlark::rooms {

// Sets up the amusement park from a constant sheet, with a code wheel game tied to node s05_p04_1.
// The game is named as a type in the sheet, which is why its header is included although the class
// itself never mentions it.
class Park2021 : public RoomFrame<Park2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Park2021::kSheet{
    .name = "Park2021",
    .story =
        {
            {1,
             {.en = "Uncle: What a strange amusement park. I can't see the way out anywhere.",
              .zh = "叔叔：这个游乐园真奇怪，哪里都找不到出口。",
              .ja = "おじさん：変わった遊園地だな。出口がどこにも見当たらない。",
              .ko = "삼촌: 이상한 놀이공원이구나. 출구가 어디에도 안 보여.",
              .zhHant = "叔叔：這個遊樂園真奇怪，哪裡都找不到出口。"}},
            {2,
             {.en = "Vudov: Then let's try every ride until we find it!",
              .zh = "武多夫：那就把每个项目都玩一遍，直到找到为止！",
              .ja = "ヴドフ：じゃあ、見つかるまで全部の乗り物に乗ろうよ！",
              .ko = "부도프: 그럼 찾을 때까지 놀이기구를 전부 타 봐요!",
              .zhHant = "武多夫：那就把每個項目都玩一遍，直到找到為止！"}},
            {3,
             {.en = "Uncle: So the thing they kept locked up was a real rocket!",
              .zh = "叔叔：原来锁在这里的是一枚真火箭！",
              .ja = "おじさん：鍵をかけてあったのは、本物のロケットだったのか！",
              .ko = "삼촌: 잠가 둔 게 진짜 로켓이었다니!",
              .zhHant = "叔叔：原來鎖在這裡的是一枚真火箭！"}},
            {4,
             {.en = "Vudov: Hop in, Uncle. We're riding it home!",
              .zh = "武多夫：快上来，叔叔，我们坐火箭回家！",
              .ja = "ヴドフ：おじさん、乗って！これで家に帰ろう！",
              .ko = "부도프: 삼촌, 어서 타세요. 이걸 타고 집에 가요!",
              .zhHant = "武多夫：快上來，叔叔，我們坐火箭回家！"}},
        },
    .labels = {{"3 4", "结束语"}},
    .steps = "1-3 5-21 21_1 22-28",
    .pictures = {.hints = kNoStep},
    .opening = {1, 2},
    .ending = {.node = "s00_p04_over", .lines = {{3}, {4, Ink::Yellow}}, .form = EndingForm::Animated},
    .games = {game<CodeWheels>("s05_p04_1")},
};

template RoomClass describe<Park2021>();

}  // namespace vaultlark::rooms
