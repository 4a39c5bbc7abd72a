// Trick or treat at Uncle's haunted house, where the candy is mislaid.
#include "rooms/common/Room.h"
#include "rooms/games/MemoryGame.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Combines a story with two minigames, a memory game and the claw machine of the series. The
// claw's settings are built at compile time from the shared arcadeClaw model, then bound to a node
// in the sheet that setupStaticVars passes to install.
class Halloween2021_1 : public RoomFrame<Halloween2021_1> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    // Must stand before kClaw, whose initializer reads it; a static member's initializer inside
    // the class sees just the names declared above it.
    static constexpr List<const char*> kClawNeeds{"p_s04_p01_mark"};
    // The route and the requirement are this room's own values, while the grid, the prize and the
    // close button come from arcadeClaw, so changing those there affects the other rooms that use
    // it.
    static constexpr ClawSetup kClaw = arcadeClaw("023130", kClawNeeds);
};

constinit const RoomSheet Halloween2021_1::kSheet{
    .name = "Halloween2021_1",
    .story =
        {
            {1,
             {.en = "Vudov: Halloween is here! I'm off to Uncle's house for candy.",
              .zh = "武多夫：万圣节到了！我要去叔叔家要糖果。",
              .ja = "ヴドフ：ハロウィンだ！おじさんの家にお菓子をもらいに行こう。",
              .ko = "부도프: 핼러윈이다! 삼촌 댁에 사탕 받으러 가야지.",
              .zhHant = "武多夫：萬聖節到了！我要去叔叔家要糖果。"}},
            {2,
             {.en = "Vudov: Trick or treat!",
              .zh = "武多夫：不给糖就捣蛋！",
              .ja = "ヴドフ：トリック・オア・トリート！",
              .ko = "부도프: 사탕 안 주면 장난칠 거예요!",
              .zhHant = "武多夫：不給糖就搗蛋！"}},
            {3,
             {.en = "Uncle: Now where did I put the candy? I must find it quickly.",
              .zh = "叔叔：我把糖果放哪儿了？得赶快找出来。",
              .ja = "ヴドフ：あれ、ぼくのお菓子はどこへ行ったんだろう？",
              .ko = "삼촌: 사탕을 어디에 뒀더라? 얼른 찾아야겠다.",
              .zhHant = "叔叔：我把糖果放哪兒了？得趕快找出來。"}},
            {4,
             {.en = "Vudov: Hooray, another big haul of candy this year!",
              .zh = "武多夫：太棒了，今年的糖果又是大丰收！",
              .ja = "ヴドフ：やったあ、今年もお菓子がいっぱいだ！",
              .ko = "부도프: 야호, 올해도 사탕이 한가득이다!",
              .zhHant = "武多夫：太棒了，今年的糖果又是大豐收！"}},
        },
    .labels = {{"4", "结束语"}},
    .steps = "1-35",
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = kNoStep},
    .items = R"({"s03_p02_2_umbrella_i.png":{"pop":["s03_p02_2_umbrella"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p02_over", .lines = {{4}}, .form = EndingForm::Animated},
    .games = {game<MemoryGame>("s00_p01_4"), game<ClawMachine, kClaw>("s05_p02_3")},
};

template RoomClass describe<Halloween2021_1>();

}  // namespace vaultlark::rooms
