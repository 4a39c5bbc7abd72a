// A masquerade party with unexpected guests.
#include "rooms/common/Room.h"
#include "rooms/games/MemoryGame.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Describes a party room with two minigames and two pairs of items to combine. The claw's setup is
// fixed at compile time, the sheet binds it and the memory game to their nodes, and
// setupStaticVars passes the sheet to install. The instances of the class share that one sheet and
// add no members of their own.
class Halloween2021_2 : public RoomFrame<Halloween2021_2> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    static constexpr List<const char*> kClawNeeds{"p_s04_p01_mark"};
    // A constant, since game takes it as a template argument; a setup computed at run time would
    // not compile there.
    static constexpr ClawSetup kClaw = arcadeClaw("023130", kClawNeeds);
};

constinit const RoomSheet Halloween2021_2::kSheet{
    .name = "Halloween2021_2",
    .story =
        {
            {1,
             {.en = "Uncle: Our masquerade party starts soon. Is everything ready?",
              .zh = "叔叔：化装舞会就要开始了，都准备好了吗？",
              .ja = "おじさん：もうすぐ仮装パーティーだ。準備はできたかい？",
              .ko = "삼촌: 곧 가장무도회가 시작된단다. 준비는 다 됐니?",
              .zhHant = "叔叔：化裝舞會就要開始了，都準備好了嗎？"}},
            {2,
             {.en = "Vudov: Wait, there's a child at the door asking for candy.",
              .zh = "武多夫：等等，门口有个孩子在要糖果。",
              .ja = "ヴドフ：待って、玄関にお菓子をほしがっている子がいるよ。",
              .ko = "부도프: 잠깐만요, 문 앞에 사탕을 달라는 아이가 있어요.",
              .zhHant = "武多夫：等等，門口有個孩子在要糖果。"}},
            {3,
             {.en = "Uncle:We finally sent the kids away.",
              .zh = "叔叔：总算把孩子们送走了。",
              .ja = "おじさん：やっと子どもたちが帰ってくれたな。",
              .ko = "삼촌: 드디어 아이들을 돌려보냈구나.",
              .zhHant = "叔叔：總算把孩子們送走了。"}},
            {4,
             {.en = "Vudov:Anyway, we've got some  awesome guests.",
              .zh = "武多夫：不过，今天来的客人可真棒。",
              .ja = "ヴドフ：それにしても、すごいお客さんたちが来たね。",
              .ko = "부도프: 그나저나 정말 멋진 손님들이 왔네요.",
              .zhHant = "武多夫：不過，今天來的客人可真棒。"}},
            {5,
             {.en = "Uncle: Wait, our guests haven't come yet...",
              .zh = "叔叔：等等，我们的客人还没来呢……",
              .ja = "おじさん：待て、うちのお客さんはまだ来ていないぞ……",
              .ko = "삼촌: 잠깐, 우리 손님들은 아직 안 왔는데...",
              .zhHant = "叔叔：等等，我們的客人還沒來呢……"}},
            {6,
             {.en = "Vudov:Then...who are they?",
              .zh = "武多夫：那……他们是谁？",
              .ja = "ヴドフ：じゃあ……あの人たちはだれ？",
              .ko = "부도프: 그럼... 저 사람들은 누구예요?",
              .zhHant = "武多夫：那……他們是誰？"}},
        },
    .labels = {{"1 2", "开场语"}, {"3-6", "结束语"}},
    .steps = "1-43",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s04_p01_4_shovelhead_i.png":{"combine":["s01_p01_6_shovelhand_i.png"],"combineItem":["s04_p01_4_shovel_i.png"],"hints":["hint_33","answer_33"]},
        "s01_p01_6_shovelhand_i.png":{"combine":["s04_p01_4_shovelhead_i.png"],"combineItem":["s04_p01_4_shovel_i.png"],"hints":["hint_33","answer_33"]},
        "s04_p01_5_wings_i.png":{"combine":["s04_p01_6_wingless_i.png"],"combineItem":["s04_p01_5_angel_i.png"],"hints":["hint_23","answer_23"]},
        "s04_p01_6_wingless_i.png":{"combine":["s04_p01_5_wings_i.png"],"combineItem":["s04_p01_5_angel_i.png"],"hints":["hint_23","answer_23"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p02_1_over",
               .lines = {{3}, {4, Ink::Yellow}, {5}, {6, Ink::Yellow}},
               .form = EndingForm::Animated},
    .games = {game<MemoryGame>("s00_p01_4"), game<ClawMachine, kClaw>("s05_p02_3")},
};

// Instantiated here because the class is complete in this source file and cannot be seen from
// others.
template RoomClass describe<Halloween2021_2>();

}  // namespace vaultlark::rooms
