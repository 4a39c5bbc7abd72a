// Freeing the princess from her tower.
#include "rooms/common/Room.h"
#include "rooms/games/DragPuzzle.h"

namespace vaultlark::rooms {

class Rapunzel2024 : public RoomFrame<Rapunzel2024, LastPosRoom> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

    // Attaches the drag puzzle when the node named exactly "s03_p05_1" comes through, then lets
    // MainScene handle that node like the others. The puzzle is attached before MainScene sees the
    // node. The static_cast compiles because LastPosRoom is a base by way of RoomFrame's second
    // argument; taking that argument away would break this line.
    void dealClickAbledNodes(Node* node, const std::string& name) override {
        if (name == "s03_p05_1") attach<DragPuzzle>(*this, node, name, static_cast<LastPosRoom*>(this));
        MainScene::dealClickAbledNodes(node, name);
    }
};

// The puzzle's node name isn't in the sheet, only in the override above, so renaming that node
// means editing code. Ids 1 and 2 open the room, 3 and a yellow 4 end it.
constinit const RoomSheet Rapunzel2024::kSheet{
    .name = "Rapunzel2024",
    .story =
        {
            {1,
             {.en = "Vudov: I heard that there is a beautiful princess living here.",
              .zh = "武多夫：听说这里住着一位美丽的公主。",
              .ja = "ヴドフ：ここにはきれいなお姫さまが住んでいるんだって。",
              .ko = "부도프: 여기에 아름다운 공주님이 산대요.",
              .zhHant = "武多夫：聽說這裡住著一位美麗的公主。"}},
            {2,
             {.en = "Uncle: Where is she? Let’s go find her.",
              .zh = "叔叔：她在哪儿呢？我们去找她吧。",
              .ja = "おじさん：どこにいるんだろう？探しに行こう。",
              .ko = "삼촌: 어디 있을까? 찾으러 가 보자.",
              .zhHant = "叔叔：她在哪兒呢？我們去找她吧。"}},
            {3,
             {.en = "Vudov: Wow, the princess is free now.",
              .zh = "武多夫：哇，公主自由了。",
              .ja = "ヴドフ：わあ、お姫さまが自由になった。",
              .ko = "부도프: 와, 공주님이 이제 자유예요.",
              .zhHant = "武多夫：哇，公主自由了。"}},
            {4,
             {.en = "Uncle:You did a good deed.\n\n",
              .zh = "叔叔：你做了一件好事。",
              .ja = "おじさん：いいことをしたね。",
              .ko = "삼촌: 착한 일을 했구나.",
              .zhHant = "叔叔：你做了一件好事。"}},
        },
    .steps = "1-42",
    .opening = {1, 2},
    .ending = {.node = "s06_p02_2_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Rapunzel2024>();

}  // namespace vaultlark::rooms
