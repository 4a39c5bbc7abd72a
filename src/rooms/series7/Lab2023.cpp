// Finishing the professor's experiment.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Defines a room whose whole script is four lines, split evenly between the start and the finish.
// The sheet is fixed when the program is built, and setupStaticVars passes it on unchanged with
// the current object. Nothing in the class changes at run time, so edits to this room are edits to
// the table.
class Lab2023 : public RoomFrame<Lab2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// With only four entries, the split falls earlier: opening takes 1 and 2, ending takes 3 and 4.
// Adding a line before the finish shifts the later numbers, and the ending's list must shift with
// them.
constinit const RoomSheet Lab2023::kSheet{
    .name = "Lab2023",
    .story =
        {
            {1,
             {.en = "Uncle: The professor has gone to lunch and left his experiment half done.",
              .zh = "叔叔：教授去吃午饭了，实验才做了一半。",
              .ja = "おじさん：博士は実験の途中でお昼を食べに行ってしまったよ。",
              .ko = "삼촌: 교수님이 실험을 하다 말고 점심을 드시러 가셨구나.",
              .zhHant = "叔叔：教授去吃午飯了，實驗才做了一半。"}},
            {2,
             {.en = "Vudov: His notes must be in the lab somewhere. Goggles on!",
              .zh = "武多夫：他的笔记一定在实验室里。戴上护目镜，开工！",
              .ja = "ヴドフ：研究室のどこかにノートがあるはず。ゴーグル装着！",
              .ko = "부도프: 실험실 어딘가에 노트가 있을 거예요. 보안경 착용!",
              .zhHant = "武多夫：他的筆記一定在實驗室裡。戴上護目鏡，開工！"}},
            {3,
             {.en = "Vudov: It's fizzing, and it's turning pink! What have we invented?",
              .zh = "武多夫：冒泡了，还变成粉红色了！我们发明了什么？",
              .ja = "ヴドフ：シュワシュワして、ピンク色になった！何を発明したの？",
              .ko = "부도프: 거품이 나면서 분홍색이 됐어요! 우리가 뭘 발명한 거죠?",
              .zhHant = "武多夫：冒泡了，還變成粉紅色了！我們發明了什麼？"}},
            {4,
             {.en = "Uncle: According to the last page, strawberry soda.",
              .zh = "叔叔：照最后一页的说法，是草莓汽水。",
              .ja = "おじさん：最後のページによると、いちごソーダだそうだ。",
              .ko = "삼촌: 마지막 쪽을 보니 딸기 소다라는구나.",
              .zhHant = "叔叔：照最後一頁的說法，是草莓汽水。"}},
        },
    .steps = "1-31",
    .opening = {1, 2},
    .ending = {.node = "s03_p03_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Lab2023>();

}  // namespace vaultlark::rooms
