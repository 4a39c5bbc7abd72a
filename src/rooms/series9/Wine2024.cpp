// A visit to a winery when the grapes are ripe.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Builds a room from constant data: a story in five languages, the steps, one item, an opening and
// an ending. The class's own part is setupStaticVars, which passes the sheet to install. The lists
// of the opening and the ending hold story ids, so the order of play can change without touching
// the text.
class Wine2024 : public RoomFrame<Wine2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet Wine2024::kSheet{
    .name = "Wine2024",
    .story =
        {
            {1,
             {.en = "Uncle: The grapes are ripe. Let's go to the nearby winery!",
              .zh = "叔叔：葡萄熟了，我们去附近的酒庄吧！",
              .ja = "おじさん：ぶどうが熟したね。近くのワイナリーへ行こう！",
              .ko = "삼촌: 포도가 익었구나. 근처 와이너리에 가 보자!",
              .zhHant = "叔叔：葡萄熟了，我們去附近的酒莊吧！"}},
            {2,
             {.en = "Uncle: What a sweet grape. The wine made from this grape must be delicious!",
              .zh = "叔叔：好甜的葡萄，用它酿的酒一定很好喝！",
              .ja = "おじさん：なんて甘いぶどうだ。これで造ったワインはきっとうまいぞ！",
              .ko = "삼촌: 포도가 참 달구나. 이 포도로 만든 와인은 분명 맛있을 거야!",
              .zhHant = "叔叔：好甜的葡萄，用它釀的酒一定很好喝！"}},
            {3,
             {.en = "Vudov：Uncle, I want to drink too!",
              .zh = "武多夫：叔叔，我也想喝！",
              .ja = "ヴドフ：おじさん、ぼくも飲みたい！",
              .ko = "부도프: 삼촌, 저도 마시고 싶어요!",
              .zhHant = "武多夫：叔叔，我也想喝！"}},
            {4,
             {.en = "Uncle: You can't drink alcohol as a minor. Just drink grape juice!",
              .zh = "叔叔：未成年人不能喝酒，你就喝葡萄汁吧！",
              .ja = "おじさん：未成年はお酒を飲んじゃだめだ。ぶどうジュースにしなさい！",
              .ko = "삼촌: 미성년자는 술을 마시면 안 돼. 포도 주스를 마시렴!",
              .zhHant = "叔叔：未成年人不能喝酒，你就喝葡萄汁吧！"}},
            {5,
             {.en = "Uncle: Wow, I heard it's the best premium wine in this winery. I'll definitely try it!",
              .zh = "叔叔：哇，听说这是酒庄里最顶级的葡萄酒，我一定要尝尝！",
              .ja = "おじさん：おお、これがこのワイナリーで一番の高級ワインか。ぜひ味わわなくては！",
              .ko = "삼촌: 와, 이게 이 와이너리 최고의 고급 와인이라지. 꼭 마셔 봐야겠다!",
              .zhHant = "叔叔：哇，聽說這是酒莊裡最頂級的葡萄酒，我一定要嚐嚐！"}},
        },
    .steps = "1-40",
    .items = R"({"s02_p03_1_1_2_ink_i.png":{"pop":["s02_p03_1_1_2_ink"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s05_p01_1_2_over", .lines = {{5}}},
};

template RoomClass describe<Wine2024>();

}  // namespace vaultlark::rooms
