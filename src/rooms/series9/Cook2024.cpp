// A cooking lesson, and no camera to record it.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Shares its shape with the other rooms based on LastPosRoom; the differences that matter are in
// kSheet.
class Cook2024 : public RoomFrame<Cook2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The order in steps is deliberate data and not a sorted list: 20 stands between 7 and 8, and the
// later ranges leave it out. Read as inclusive ranges, that is 7 + 1 + 12 + 14 = 34 steps, each
// number from 1 to 34 once. Folding it back to 1-34 would lose the early place of 20. In items,
// the outer parentheses belong to the raw string and not to the JSON.
constinit const RoomSheet Cook2024::kSheet{
    .name = "Cook2024",
    .story =
        {
            {1,
             {.en = "Uncle: Let's learn how to make delicious dishes today!",
              .zh = "叔叔：今天我们来学做美味的菜吧！",
              .ja = "おじさん：今日はおいしい料理の作り方を習おう！",
              .ko = "삼촌: 오늘은 맛있는 요리 만드는 법을 배워 보자!",
              .zhHant = "叔叔：今天我們來學做美味的菜吧！"}},
            {2,
             {.en =
                  "Vudov: Okay! I want to take beautiful pictures of the freshly made dishes! Huh? Where is the camera......",
              .zh = "武多夫：好！我要给刚出锅的菜拍漂亮的照片！咦？相机去哪儿了……",
              .ja = "ヴドフ：うん！できたての料理をきれいに撮りたいな！あれ？カメラはどこ……",
              .ko = "부도프: 좋아요! 갓 만든 요리를 예쁘게 찍고 싶어요! 어? 카메라가 어디 있지……",
              .zhHant = "武多夫：好！我要給剛出鍋的菜拍漂亮的照片！咦？相機去哪兒了……"}},
            {3,
             {.en = "Vudov: Yay! Found it!",
              .zh = "武多夫：耶！找到了！",
              .ja = "ヴドフ：やった！見つけた！",
              .ko = "부도프: 야호! 찾았어요!",
              .zhHant = "武多夫：耶！找到了！"}},
            {4,
             {.en = "Vudov: Let's see from which angle to take the picture......",
              .zh = "武多夫：看看从哪个角度拍好呢……",
              .ja = "ヴドフ：どの角度から撮ろうかな……",
              .ko = "부도프: 어느 각도에서 찍을까……",
              .zhHant = "武多夫：看看從哪個角度拍好呢……"}},
        },
    .steps = "1-7 20 8-19 21-34",
    .items = R"({"s03_p03_1_1_wheat_i.png":{"pop":["s03_p03_1_1_wheat"]}})",
    .opening = {1, 2},
    .ending = {.node = "s04_p03_2_1_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Cook2024>();

}  // namespace vaultlark::rooms
