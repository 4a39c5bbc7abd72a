// Getting Uncle's old car back on the road.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Keeps a whole room in one constant sheet and leaves the class with a single job, passing that
// sheet to install. The story numbers link the parts of the sheet: three lines go to the opening
// and two to the ending. The steps are a separate text with its own numbering, unrelated to the
// story numbers.
class Garage2023 : public RoomFrame<Garage2023> {
public:
    // Shared by all instances, so building another room object does not copy the dialogue.
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// In steps, 22_1 stands between 22 and 23, which adds a step without moving the numbers after it:
// 32 plain steps and one extra make 33. Anything that refers to a later step by number therefore
// stays valid. The name is plain text that the compiler does not tie to the class, so a rename has
// to change both.
constinit const RoomSheet Garage2023::kSheet{
    .name = "Garage2023",
    .story =
        {
            {1,
             {.en = "Vudov: What's under that dusty sheet in the garage?",
              .zh = "武多夫：车库里那块落满灰的布下面是什么？",
              .ja = "ヴドフ：ガレージのほこりだらけのシートの下、何があるの？",
              .ko = "부도프: 차고의 먼지 쌓인 덮개 밑에 뭐가 있어요?",
              .zhHant = "武多夫：車庫裡那塊落滿灰的布下面是什麼？"}},
            {2,
             {.en = "Uncle: My very first car. She needs a wheel, a battery and a little love.",
              .zh = "叔叔：是我的第一辆车。它缺一个轮子、一块电瓶，还有一点关爱。",
              .ja = "おじさん：私の最初の車さ。タイヤとバッテリーと、少しの愛情が必要だ。",
              .ko = "삼촌: 내 첫 차란다. 바퀴와 배터리, 그리고 약간의 정성이 필요하지.",
              .zhHant = "叔叔：是我的第一輛車。它缺一個輪子、一塊電瓶，還有一點關愛。"}},
            {3,
             {.en = "Vudov: Pass me the overalls. We'll have her running today!",
              .zh = "武多夫：把工作服给我，今天就让它跑起来！",
              .ja = "ヴドフ：つなぎを貸して。今日じゅうに走らせよう！",
              .ko = "부도프: 작업복 주세요. 오늘 안에 달리게 만들어요!",
              .zhHant = "武多夫：把工作服給我，今天就讓它跑起來！"}},
            {4,
             {.en = "Vudov: Listen to that engine! Where shall we go?",
              .zh = "武多夫：听这发动机的声音！我们去哪儿？",
              .ja = "ヴドフ：エンジンがかかった！どこへ行く？",
              .ko = "부도프: 엔진 소리 좀 들어 보세요! 어디로 갈까요?",
              .zhHant = "武多夫：聽這引擎的聲音！我們去哪兒？"}},
            {5,
             {.en = "Uncle: To the coast! By way of the petrol station.",
              .zh = "叔叔：去海边！不过得先去趟加油站。",
              .ja = "おじさん：海までドライブだ！ガソリンスタンド経由でね。",
              .ko = "삼촌: 바닷가로! 주유소부터 들르고 말이다.",
              .zhHant = "叔叔：去海邊！不過得先去趟加油站。"}},
        },
    .steps = "1-22 22_1 23-32",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p01_5_over", .lines = {{4}, {5, Ink::Yellow}}},
};

// Without this, a unit that sees only the declaration of describe would have nothing to link to.
template RoomClass describe<Garage2023>();

}  // namespace vaultlark::rooms
