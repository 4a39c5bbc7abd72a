// Santa's company, where the gifts are made.
#include "rooms/common/Room.h"
#include "rooms/games/Keypad.h"

namespace vaultlark::rooms {

// Defines a room with a keypad as its one listed game. A digit count goes into the keypad's setup,
// the setup goes into the sheet as a template argument, and setupStaticVars passes the sheet to
// install. The first two stages are evaluated by the compiler, so a value that is not constant
// stops the build and does not surface in play.
class Xmas2021_1 : public RoomFrame<Xmas2021_1> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    // Passed to keypadLock in place of its default. It must stay above kLock, whose initializer
    // uses it.
    static constexpr std::size_t kMostDigits = 5;
    static constexpr KeypadSetup kLock = keypadLock(kMostDigits);
};

// The story has seven lines: 1 to 3 for the opening and 4 to 7 for the ending, with 6 in yellow.
// Opening, ending and labels repeat these numbers by hand, so inserting a line after 3, for
// example, moves the ending to 5 to 8, the yellow line to 7 and the second label to "5-8". Steps
// "1-35" is a separate numbering and is not touched by such a change. The fields left out, such as
// textCases, take their defaults.
constinit const RoomSheet Xmas2021_1::kSheet{
    .name = "Xmas2021_1",
    .story =
        {
            {1,
             {.en = "Vudov: So this is Santa's company, where all the gifts are made!",
              .zh = "武多夫：这里就是制作礼物的圣诞老人公司啊！",
              .ja = "ヴドフ：ここがプレゼントを作っているサンタさんの会社なんだ！",
              .ko = "부도프: 여기가 선물을 만드는 산타의 회사구나!",
              .zhHant = "武多夫：這裡就是製作禮物的聖誕老人公司啊！"}},
            {2,
             {.en = "Uncle: It's Christmas Eve, and Santa still isn't ready to set off.",
              .zh = "叔叔：已经是平安夜了，圣诞老人却还没准备好出发。",
              .ja = "おじさん：もうクリスマスイブなのに、サンタさんはまだ出発できないようだ。",
              .ko = "삼촌: 벌써 크리스마스이브인데 산타는 아직 떠날 준비가 안 됐구나.",
              .zhHant = "叔叔：已經是平安夜了，聖誕老人卻還沒準備好出發。"}},
            {3,
             {.en = "Vudov: The children are waiting. Let's give him a hand!",
              .zh = "武多夫：孩子们都在等着呢，我们去帮帮他吧！",
              .ja = "ヴドフ：子どもたちが待っているよ。手伝ってあげよう！",
              .ko = "부도프: 아이들이 기다리고 있어요. 우리가 도와드려요!",
              .zhHant = "武多夫：孩子們都在等著呢，我們去幫幫他吧！"}},
            {4,
             {.en = "Uncle:Now Santa Claus is ready to set off to give gifts to the good children.",
              .zh = "叔叔：现在圣诞老人准备好出发，去给好孩子们送礼物了。",
              .ja = "おじさん：これでサンタさんは、よい子たちにプレゼントを届けに行けるぞ。",
              .ko = "삼촌: 이제 산타가 착한 아이들에게 선물을 주러 떠날 준비가 됐구나.",
              .zhHant = "叔叔：現在聖誕老人準備好出發，去給好孩子們送禮物了。"}},
            {5,
             {.en = "Vudov: Santa’s way of traveling this year is very different from before.",
              .zh = "武多夫：圣诞老人今年的出行方式和以前很不一样呢。",
              .ja = "ヴドフ：今年のサンタさんの乗り物は、今までとずいぶん違うね。",
              .ko = "부도프: 올해 산타의 이동 방법은 예전과 많이 다르네요.",
              .zhHant = "武多夫：聖誕老人今年的出行方式和以前很不一樣呢。"}},
            {6,
             {.en = "Vudov:Hope the package contains my gift... ",
              .zh = "武多夫：希望包裹里有我的礼物……",
              .ja = "ヴドフ：あの荷物にぼくのプレゼントも入っているといいな……",
              .ko = "부도프: 저 꾸러미에 제 선물도 들어 있으면 좋겠어요...",
              .zhHant = "武多夫：希望包裹裡有我的禮物……"}},
            {7,
             {.en = "Uncle and Vudov:Merry Christmas to you all! ",
              .zh = "叔叔和武多夫：祝大家圣诞快乐！",
              .ja = "おじさんとヴドフ：みなさん、メリークリスマス！",
              .ko = "삼촌과 부도프: 여러분 모두 메리 크리스마스!",
              .zhHant = "叔叔和武多夫：祝大家聖誕快樂！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4-7", "结束语"}},
    .steps = "1-35",
    .pictures = {.hints = kNoStep},
    .items = R"({"s03_p02_1_box_i.png":{"pop":["s03_p02_1_box"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p04_over",
               .lines = {{4}, {5}, {6, Ink::Yellow}, {7}},
               .form = EndingForm::Animated},
    .games = {game<Keypad, kLock>("s00_p01_2_lock")},
};

// Gives the linker a definition of describe for this class, which no other source file can
// instantiate.
template RoomClass describe<Xmas2021_1>();

}  // namespace vaultlark::rooms
