// An evening at the bar, where a glass of wine brings back memories.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Packs a room into constant data that the class passes to install through its one method. The
// story is a numbered pool of texts from which the opening takes 1 to 3 and the ending 4 to 6,
// while the labels describe number ranges in words. Because these links are plain numbers,
// renumbering a line means updating the lists and labels along with it.
class Bar2022 : public RoomFrame<Bar2022> {
public:
    static const RoomSheet kSheet;

    // override makes the compiler check that the base still has a matching virtual function. If
    // the base signature changed, this would fail to compile instead of quietly becoming a
    // separate method.
    void setupStaticVars() override { install(*this, kSheet); }
};

// Ink belongs to an ending line, not to the story text: 5 is given Ink::Yellow, while 4 and 6 name
// no ink and take the default. To recolour a line, change its entry in ending. The same text could
// be listed elsewhere with another ink.
constinit const RoomSheet Bar2022::kSheet{
    .name = "Bar2022",
    .story =
        {
            {1,
             {.en = "Vudov: So this is the bar you're always talking about.",
              .zh = "武多夫：原来这就是你常说的那家酒吧。",
              .ja = "ヴドフ：ここがいつも話しているバーなんだね。",
              .ko = "부도프: 여기가 삼촌이 늘 말씀하시던 그 바군요.",
              .zhHant = "武多夫：原來這就是你常說的那家酒吧。"}},
            {2,
             {.en = "Uncle: Yes. There's a drink here that I haven't tasted for years.",
              .zh = "叔叔：是啊，这里有一杯酒，我已经好多年没喝过了。",
              .ja = "おじさん：ああ。ここには、もう何年も飲んでいない一杯があるんだ。",
              .ko = "삼촌: 그래. 여기엔 몇 년째 맛보지 못한 술이 한 잔 있지.",
              .zhHant = "叔叔：是啊，這裡有一杯酒，我已經好多年沒喝過了。"}},
            {3,
             {.en = "Vudov: Let's find the recipe, then. Juice for me, please!",
              .zh = "武多夫：那我们把配方找出来吧。请给我一杯果汁！",
              .ja = "ヴドフ：じゃあ、レシピを探そう。ぼくはジュースをお願い！",
              .ko = "부도프: 그럼 레시피를 찾아봐요. 저는 주스로 주세요!",
              .zhHant = "武多夫：那我們把配方找出來吧。請給我一杯果汁！"}},
            {4,
             {.en = "Uncle: The flower blooms because of  the sour, sweet, bitter and spicy...",
              .zh = "叔叔：花儿正是尝遍了酸甜苦辣才会绽放……",
              .ja = "おじさん：酸いも甘いも、苦いも辛いも知ってこそ、花は咲くんだ……",
              .ko = "삼촌: 꽃은 시고 달고 쓰고 매운맛을 다 겪어야 피는 법이지...",
              .zhHant = "叔叔：花兒正是嚐遍了酸甜苦辣才會綻放……"}},
            {5,
             {.en = "Vudov: Uncle, are you drunk?",
              .zh = "武多夫：叔叔，你喝醉了吗？",
              .ja = "ヴドフ：おじさん、酔っぱらってる？",
              .ko = "부도프: 삼촌, 취하셨어요?",
              .zhHant = "武多夫：叔叔，你喝醉了嗎？"}},
            {6,
             {.en = "Uncle: No, I'm fine, the wine is pretty good.",
              .zh = "叔叔：没有，我没事，这酒真不错。",
              .ja = "おじさん：いや、大丈夫。なかなかいいお酒だ。",
              .ko = "삼촌: 아니, 괜찮아. 술이 참 좋구나.",
              .zhHant = "叔叔：沒有，我沒事，這酒真不錯。"}},
            {7,
             {.en = "This taste takes me back to that night...",
              .zh = "这个味道让我想起了那个夜晚……",
              .ja = "この味で、あの夜を思い出す……",
              .ko = "이 맛을 보니 그날 밤이 떠오르는구나...",
              .zhHant = "這個味道讓我想起了那個夜晚……"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-6", "结束语"}, {"7", "提示语（进入回忆）"}},
    .steps = "1-39",
    .pictures = {.hints = kNoStep},
    .items = R"({"s06_p03_2_2_polaroid_i.png":{"pop":["s06_p03_2_2_polaroid"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s01_p01_over", .lines = {{4}, {5, Ink::Yellow}, {6}}},
};

// The class has to stay out of an unnamed namespace, since that would give this instantiation
// internal linkage and hide it from other source files.
template RoomClass describe<Bar2022>();

}  // namespace vaultlark::rooms
