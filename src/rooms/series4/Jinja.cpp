// A shrine at festival time, and a book for its seals.
#include "rooms/common/Room.h"
#include "rooms/games/MemoryGame.h"
#include "rooms/series4/Arcade.h"

namespace vaultlark::rooms {

// Holds a shrine room as constant data, with a memory game and a claw machine bound to two nodes.
// The claw's requirement list feeds its setup, the setup feeds the sheet, and setupStaticVars
// passes the sheet to install. The first two links are settled at compile time.
class Jinja : public RoomFrame<Jinja> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }

private:
    static constexpr List<const char*> kClawNeeds{"p_s04_p01_mark"};
    // Reads kClawNeeds, so the list has to be declared first. The sheet can use this private
    // member because its initializer belongs to the class.
    static constexpr ClawSetup kClaw = arcadeClaw("023130", kClawNeeds);
};

// The three items carry just the getshowpreview flag, with no pop and no combine entry, unlike an
// item that opens a node or joins another. The first three story lines are the opening and the
// fourth is the whole ending, so a new line belongs in one of those lists as well as in the story.
constinit const RoomSheet Jinja::kSheet{
    .name = "Jinja",
    .story =
        {
            {1,
             {.en = "Vudov: Today is the first day of my shrine tour.",
              .zh = "武多夫：今天是我神社巡礼的第一天。",
              .ja = "ヴドフ：今日は神社めぐりの初日だ。",
              .ko = "부도프: 오늘은 신사 순례 첫날이야.",
              .zhHant = "武多夫：今天是我神社巡禮的第一天。"}},
            {2,
             {.en = "Vudov: I'm going to collect a seal at every shrine.",
              .zh = "武多夫：我要在每座神社都盖上一枚朱印。",
              .ja = "ヴドフ：どの神社でも御朱印をもらうんだ。",
              .ko = "부도프: 신사마다 도장을 받을 거야.",
              .zhHant = "武多夫：我要在每座神社都蓋上一枚朱印。"}},
            {3,
             {.en = "Vudov: Oh no, where has my seal book gone?",
              .zh = "武多夫：糟了，我的朱印帐去哪儿了？",
              .ja = "ヴドフ：あれっ、御朱印帳はどこへ行ったの？",
              .ko = "부도프: 이런, 내 도장첩이 어디 갔지?",
              .zhHant = "武多夫：糟了，我的朱印帳去哪兒了？"}},
            {4,
             {.en = "Vudov: Hooray, I've collected the seals!",
              .zh = "武多夫：太好了，朱印收集到啦！",
              .ja = "ヴドフ：やった、御朱印が集まったよ！",
              .ko = "부도프: 야호, 도장을 다 모았다!",
              .zhHant = "武多夫：太好了，朱印收集到啦！"}},
        },
    .labels = {{"4", "结束语"}},
    .steps = "1-34",
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s01_p03_1_fishAfter_i.png":{"getshowpreview":true},
        "s02_p01_3_cakeAfter_i.png":{"getshowpreview":true},
        "s01_p01_2_ladle_1_i.png":{"getshowpreview":true}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s03_p02_6_over", .lines = {{4}}, .form = EndingForm::Animated},
    .games = {game<MemoryGame>("s00_p01_4"), game<ClawMachine, kClaw>("s05_p02_3")},
};

template RoomClass describe<Jinja>();

}  // namespace vaultlark::rooms
