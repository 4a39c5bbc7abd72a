// A toy shop whose wind-up robot has stopped.
#include "rooms/common/Room.h"
#include "rooms/games/BubbleToy.h"

namespace vaultlark::rooms {

// Passes itself to RoomFrame as a template argument, so the base is a separate type for this room
// and can name Toy2023 at compile time.
class Toy2023 : public RoomFrame<Toy2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The only sheet in series8 that fills games: game<BubbleToy> ties the BubbleToy type to the name
// s04_p04_1, which is why BubbleToy.h is included. As the sheet is constinit, that call has to be
// a constant expression too, or the build stops here. Designated initializers must keep the order
// in which RoomSheet declares its members, so games has to stay after ending. Items is left out
// and takes its default.
constinit const RoomSheet Toy2023::kSheet{
    .name = "Toy2023",
    .story =
        {
            {1,
             {.en = "Vudov: This toy shop has everything, even a bubble game!",
              .zh = "武多夫：这家玩具店什么都有，连泡泡游戏机都有！",
              .ja = "ヴドフ：このおもちゃ屋さん、何でもある。泡のゲームまで！",
              .ko = "부도프: 이 장난감 가게엔 없는 게 없어요. 물방울 게임도 있어요!",
              .zhHant = "武多夫：這家玩具店什麼都有，連泡泡遊戲機都有！"}},
            {2,
             {.en = "Uncle: But the big robot in the window has stopped waving.",
              .zh = "叔叔：可是橱窗里的大机器人不挥手了。",
              .ja = "おじさん：でもショーウインドーの大きなロボットが手を振っていないね。",
              .ko = "삼촌: 그런데 진열창의 큰 로봇이 손을 안 흔드는구나.",
              .zhHant = "叔叔：可是櫥窗裡的大機器人不揮手了。"}},
            {3,
             {.en = "Vudov: His winding key is missing. I'll have to play with every toy to find it!",
              .zh = "武多夫：它的发条钥匙不见了。看来我得把每个玩具都玩一遍才能找到！",
              .ja = "ヴドフ：ぜんまいのねじがないんだ。全部のおもちゃで遊んで探さなくちゃ！",
              .ko = "부도프: 태엽 열쇠가 없어요. 찾으려면 장난감을 다 가지고 놀아 봐야겠어요!",
              .zhHant = "武多夫：它的發條鑰匙不見了。看來我得把每個玩具都玩一遍才能找到！"}},
            {4,
             {.en = "Vudov: He's waving again! Uncle, we can go home now.",
              .zh = "武多夫：它又挥手了！叔叔，我们可以回家了。",
              .ja = "ヴドフ：また手を振ってる！おじさん、もう帰れるよ。",
              .ko = "부도프: 다시 손을 흔들어요! 삼촌, 이제 집에 가도 돼요.",
              .zhHant = "武多夫：它又揮手了！叔叔，我們可以回家了。"}},
            {5,
             {.en = "Uncle: Just a minute. My train hasn't finished its lap.",
              .zh = "叔叔：等一下，我的小火车还没跑完这圈呢。",
              .ja = "おじさん：ちょっと待って。汽車がまだ一周していないんだ。",
              .ko = "삼촌: 잠깐만. 내 기차가 아직 한 바퀴를 다 못 돌았단다.",
              .zhHant = "叔叔：等一下，我的小火車還沒跑完這圈呢。"}},
        },
    .steps = "1-38",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p02_2_over", .lines = {{4}, {5, Ink::Yellow}}},
    .games = {game<BubbleToy>("s04_p04_1")},
};

// Names the class explicitly, so a copied room file needs this argument changed as well, or
// Toy2023 would be instantiated twice and the new room not at all.
template RoomClass describe<Toy2023>();

}  // namespace vaultlark::rooms
