// Photographing the Cowherd and the Weaver Girl.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Qixi2024 : public RoomFrame<Qixi2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    // override makes the compiler reject this if the base's virtual function changes its
    // signature, rather than leave the sheet silently uninstalled.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Qixi2024::kSheet{
    .name = "Qixi2024",
    .story =
        {
            {1,
             {.en = "Uncle: It seems like Tanabata today.",
              .zh = "叔叔：今天好像是七夕。",
              .ja = "おじさん：今日は七夕のようだね。",
              .ko = "삼촌: 오늘이 칠석인 것 같구나.",
              .zhHant = "叔叔：今天好像是七夕。"}},
            {2,
             {.en = "Vudov: This time, I must capture the scene where the Cowherd and the Weaver Girl meet!",
              .zh = "武多夫：这次我一定要拍到牛郎织女相会的场面！",
              .ja = "ヴドフ：今度こそ、彦星と織姫が会うところを撮るぞ！",
              .ko = "부도프: 이번엔 견우와 직녀가 만나는 장면을 꼭 찍을 거예요!",
              .zhHant = "武多夫：這次我一定要拍到牛郎織女相會的場面！"}},
            {3,
             {.en = "Vudov: Huh, I wonder where my camera went?",
              .zh = "武多夫：咦，我的相机去哪儿了？",
              .ja = "ヴドフ：あれ、カメラはどこへ行ったんだろう？",
              .ko = "부도프: 어, 제 카메라가 어디 갔죠?",
              .zhHant = "武多夫：咦，我的相機去哪兒了？"}},
            {4,
             {.en = "Vudov: Oh, found it.",
              .zh = "武多夫：哦，找到了。",
              .ja = "ヴドフ：あ、あった。",
              .ko = "부도프: 아, 찾았어요.",
              .zhHant = "武多夫：哦，找到了。"}},
            {5,
             {.en = "Uncle: Hurry up and go photograph them.",
              .zh = "叔叔：快去给他们拍照吧。",
              .ja = "おじさん：早く二人を撮りに行っておいで。",
              .ko = "삼촌: 어서 가서 두 사람을 찍으렴.",
              .zhHant = "叔叔：快去給他們拍照吧。"}},
        },
    .steps = "1-35",
    .items = R"({
        "s04_p01_2_driftingbottle_i.png":{"pop":["s04_p01_2_driftingbottle"]},
        "s01_p03_2_treasurechest_i.png":{"pop":["s01_p03_2_treasurechest"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p01_3_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Qixi2024>();

}  // namespace vaultlark::rooms
