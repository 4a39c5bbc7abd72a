// A feast in a traditional Korean house.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Holds a small room as constant data: four story lines, one unbroken range of steps, and an
// ending node. The hook passes the sheet to install, and the class adds neither state nor rules of
// its own. To change what is said, edit the story; to change when it is said, edit the number
// lists.
class Korea2023 : public RoomFrame<Korea2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Opening and ending share out the four lines two by two. The number in front of each line is its
// key, so a line can be reworded in any language without touching the lists. The language fields,
// too, must keep their declared order, with zhHant last.
constinit const RoomSheet Korea2023::kSheet{
    .name = "Korea2023",
    .story =
        {
            {1,
             {.en = "Uncle: Our friends in Korea have invited us to dinner in their old courtyard house.",
              .zh = "叔叔：韩国的朋友请我们去他们的传统韩屋吃晚饭。",
              .ja = "おじさん：韓国の友だちが、昔ながらのお屋敷での夕食に招いてくれたよ。",
              .ko = "삼촌: 한국 친구들이 한옥에서 저녁을 먹자고 초대했단다.",
              .zhHant = "叔叔：韓國的朋友請我們去他們的傳統韓屋吃晚飯。"}},
            {2,
             {.en = "Vudov: Let's dress up in hanbok and help to lay the table!",
              .zh = "武多夫：我们穿上韩服，帮忙摆桌子吧！",
              .ja = "ヴドフ：韓服に着替えて、食卓の準備を手伝おう！",
              .ko = "부도프: 한복으로 갈아입고 상 차리는 걸 도와요!",
              .zhHant = "武多夫：我們穿上韓服，幫忙擺桌子吧！"}},
            {3,
             {.en = "Vudov: Twelve little dishes! I'll start with the red one.",
              .zh = "武多夫：足足十二碟小菜！我先尝尝红色的这个。",
              .ja = "ヴドフ：小皿が十二も！赤いのから食べようっと。",
              .ko = "부도프: 반찬이 열두 가지나 돼요! 빨간 것부터 먹을래요.",
              .zhHant = "武多夫：足足十二碟小菜！我先嚐嘗紅色的這個。"}},
            {4,
             {.en = "Uncle: That's the hottest kimchi. Somebody bring water!",
              .zh = "叔叔：那是最辣的泡菜。快拿水来！",
              .ja = "おじさん：それは一番辛いキムチだ。誰か水を！",
              .ko = "삼촌: 그건 제일 매운 김치야. 누가 물 좀 주세요!",
              .zhHant = "叔叔：那是最辣的泡菜。快拿水來！"}},
        },
    .steps = "1-28",
    .opening = {1, 2},
    .ending = {.node = "s06_p02_2_4_over", .lines = {{3}, {4, Ink::Yellow}}},
};

// Produces the function for this room; nothing is run at this point.
template RoomClass describe<Korea2023>();

}  // namespace vaultlark::rooms
