// A shy ghost has hidden the town's sweets.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Builds its room from a constant sheet, which setupStaticVars passes to install along with the
// object. All six story lines are used, four in the opening and two in the ending. The step list
// is not in numerical order, so the order of play has to be read from the text of steps and not
// from the numbers.
class Halloween2023 : public RoomFrame<Halloween2023> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Reading steps from left to right, 50 comes between 5 and 6, and 51 between 7 and 8, while 39_1
// follows 39. The last range therefore stops at 49, because 50 and 51 have been used already;
// extending it would list them twice. That makes 51 numbered steps and one insert, 52 in all. In
// the ending the ghost's line has no ink of its own and Vudov's answer is yellow, so yellow is not
// tied to Uncle.
constinit const RoomSheet Halloween2023::kSheet{
    .name = "Halloween2023",
    .story =
        {
            {1,
             {.en = "Vudov: Trick or treat! Why does nobody have any sweets?",
              .zh = "武多夫：不给糖就捣蛋！咦，怎么家家都没有糖？",
              .ja = "ヴドフ：トリック・オア・トリート！あれ、どこの家にもお菓子がないの？",
              .ko = "부도프: 사탕 안 주면 장난칠 거예요! 어, 왜 아무 집에도 사탕이 없죠?",
              .zhHant = "武多夫：不給糖就搗蛋！咦，怎麼家家都沒有糖？"}},
            {2,
             {.en = "Uncle: They say that a little ghost has carried them all off to the old mansion.",
              .zh = "叔叔：听说一个小幽灵把糖全搬到老宅子里去了。",
              .ja = "おじさん：小さなおばけが全部、古いお屋敷へ運んでしまったそうだ。",
              .ko = "삼촌: 꼬마 유령이 전부 낡은 저택으로 가져갔다는구나.",
              .zhHant = "叔叔：聽說一個小幽靈把糖全搬到老宅子裡去了。"}},
            {3,
             {.en = "Vudov: A g-ghost? You go first, Uncle.",
              .zh = "武多夫：幽、幽灵？叔叔，你先走。",
              .ja = "ヴドフ：お、おばけ？おじさん、先に行って。",
              .ko = "부도프: 유, 유령이요? 삼촌이 먼저 가세요.",
              .zhHant = "武多夫：幽、幽靈？叔叔，你先走。"}},
            {4,
             {.en = "Uncle: You're the one dressed as a vampire. Hold the lantern high!",
              .zh = "叔叔：扮成吸血鬼的可是你啊。把南瓜灯举高点！",
              .ja = "おじさん：吸血鬼の格好をしているのは君だろう。ランタンを高く掲げて！",
              .ko = "삼촌: 흡혈귀 분장을 한 건 너잖니. 등불을 높이 들렴!",
              .zhHant = "叔叔：扮成吸血鬼的可是你啊。把南瓜燈舉高點！"}},
            {5,
             {.en = "Ghost: I only took them so that somebody would come to visit me.",
              .zh = "幽灵：我拿走糖果，只是想让人来看看我。",
              .ja = "おばけ：誰かに遊びに来てほしくて、お菓子を持ってきちゃったの。",
              .ko = "유령: 누가 놀러 와 줬으면 해서 가져온 것뿐이야.",
              .zhHant = "幽靈：我拿走糖果，只是想讓人來看看我。"}},
            {6,
             {.en = "Vudov: Then we'll hold the party here. Happy Halloween!",
              .zh = "武多夫：那我们就在这里开派对吧。万圣节快乐！",
              .ja = "ヴドフ：じゃあ、ここでパーティーをしよう。ハッピーハロウィン！",
              .ko = "부도프: 그럼 여기서 파티를 하자. 해피 핼러윈!",
              .zhHant = "武多夫：那我們就在這裡開派對吧。萬聖節快樂！"}},
        },
    .steps = "1-5 50 6-7 51 8-39 39_1 40-49",
    .items = R"({"s03_p03_box_i.png":{"pop":["s03_p03_box"]}})",
    .opening = {1, 2, 3, 4},
    .ending = {.node = "s08_p03_1_over", .lines = {{5}, {6, Ink::Yellow}}},
};

// Names the class by type, so a rename that misses this line fails to compile.
template RoomClass describe<Halloween2023>();

}  // namespace vaultlark::rooms
