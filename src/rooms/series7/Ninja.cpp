// A test at the ninja village: find the master's scroll.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up a room from one constant sheet, which covers its dialogue, its steps, one item rule and
// its ending. A room object reaches the sheet only through setupStaticVars, and the values are the
// same for every object. Since the sheet is const, a change to the room's content is made in the
// initializer and not while the program runs.
class Ninja : public RoomFrame<Ninja> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Two quoting styles meet here. The item rule is a raw string, where JSON quotes stand as they are
// and the text runs until a closing parenthesis followed by a quote. Entry 4 is an ordinary
// literal, so the English and Korean versions escape the quotes around the scroll's message.
constinit const RoomSheet Ninja::kSheet{
    .name = "Ninja",
    .story =
        {
            {1,
             {.en = "Uncle: This is the ninja village. Every wall here hides a trick.",
              .zh = "叔叔：这里就是忍者村，每面墙里都藏着机关。",
              .ja = "おじさん：ここが忍者の里だ。どの壁にもからくりがあるぞ。",
              .ko = "삼촌: 여기가 닌자 마을이란다. 벽마다 장치가 숨어 있지.",
              .zhHant = "叔叔：這裡就是忍者村，每面牆裡都藏著機關。"}},
            {2,
             {.en = "Uncle: Whoever finds the master's scroll may train as a ninja.",
              .zh = "叔叔：谁找到师父的卷轴，谁就能学习忍术。",
              .ja = "おじさん：師匠の巻物を見つけた者だけが、忍者の修行をできるんだ。",
              .ko = "삼촌: 스승님의 두루마리를 찾는 사람만 닌자 수련을 할 수 있단다.",
              .zhHant = "叔叔：誰找到師父的卷軸，誰就能學習忍術。"}},
            {3,
             {.en = "Vudov: I'll tiptoe in and have it before anyone notices!",
              .zh = "武多夫：我踮着脚溜进去，神不知鬼不觉地拿到手！",
              .ja = "ヴドフ：抜き足差し足で、気づかれないうちに取ってくるよ！",
              .ko = "부도프: 살금살금 들어가서 아무도 모르게 가져올게요!",
              .zhHant = "武多夫：我踮著腳溜進去，神不知鬼不覺地拿到手！"}},
            {4,
             {.en = "Vudov: The scroll! It says: \"First lesson: sweep the yard.\"",
              .zh = "武多夫：是卷轴！上面写着：“第一课：打扫院子。”",
              .ja = "ヴドフ：巻物だ！なになに、「その一、庭を掃くべし」？",
              .ko = "부도프: 두루마리다! \"첫 번째 수련: 마당 쓸기\"라고 적혀 있어요.",
              .zhHant = "武多夫：是卷軸！上面寫著：「第一課：打掃院子。」"}},
            {5,
             {.en = "Uncle: Here's the broom. Vudov? He has vanished already!",
              .zh = "叔叔：给你扫帚。武多夫？这么快就学会隐身了！",
              .ja = "おじさん：ほら、ほうきだよ。ヴドフ？もう雲隠れを覚えたのか！",
              .ko = "삼촌: 자, 빗자루다. 부도프? 벌써 은신술을 익혔구나!",
              .zhHant = "叔叔：給你掃帚。武多夫？這麼快就學會隱身了！"}},
        },
    .steps = "1-32",
    .items = R"({"s00_p02_1_box_i.png":{"pop":["s00_p02_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p01_1_1_over", .lines = {{4}, {5, Ink::Yellow}}},
};

template RoomClass describe<Ninja>();

}  // namespace vaultlark::rooms
