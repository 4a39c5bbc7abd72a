// A sweet shop with a claw machine.
#include "rooms/common/Room.h"
#include "rooms/games/ClawMachine.h"

namespace vaultlark::rooms {

// The claw machine's settings sit beside the sheet, which ties them to the pop-up s06_p09; the
// rest of the room is plain data.
class CandyShop : public NamedRoomFrame<CandyShop> {
public:
    static const RoomSheet kSheet;

    // Must remain a constant expression, because the sheet passes it to game as a template
    // argument. The answer is a string, which keeps its leading zero. A column step changes x by
    // 160 and leaves y alone, while a row step changes x by 10 and y by -15, so the rows are
    // slanted.
    static constexpr ClawSetup kClaw{
        .answer = "033212",
        .grid = {.home = {290, 1270}, .columnStep = {160, 0}, .rowStep = {10, -15}},
        .clawRestY = 367,
        .swings = 2,
        .prize = {.node = "s06_p09_wawa_1", .companion = "s06_p09_wawa_0", .dropY = -382, .dropSeconds = 1},
    };

    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet CandyShop::kSheet{
    .name = "CandyShop",
    .story =
        {
            {1,
             {.en = "Vudov: A new sweet shop has opened!",
              .zh = "武多夫：新开了一家糖果店！",
              .ja = "ヴドフ：新しいお菓子屋さんができたよ！",
              .zhHant = "武多夫：新開了一家糖果店！"}},
            {2,
             {.en = "Uncle: You may choose one thing. Just one.",
              .zh = "叔叔：你可以挑一样，只能一样哦。",
              .ja = "おじさん：ひとつ選んでいいよ。ひとつだけね。",
              .zhHant = "叔叔：你可以挑一樣，只能一樣哦。"}},
            {3,
             {.en = "Vudov: Then I want the biggest lollipop of all.",
              .zh = "武多夫：那我要最大的那根棒棒糖。",
              .ja = "ヴドフ：じゃあ、いちばん大きなキャンディーにする。",
              .zhHant = "武多夫：那我要最大的那根棒棒糖。"}},
            {4,
             {.en = "Vudov: I'm not leaving until I've found it.",
              .zh = "武多夫：找不到它我就不走。",
              .ja = "ヴドフ：見つけるまでは帰らないぞ。",
              .zhHant = "武多夫：找不到它我就不走。"}},
            {5,
             {.en = "Vudov: Here it is! It's bigger than my head.",
              .zh = "武多夫：找到啦！比我的头还大。",
              .ja = "ヴドフ：あった！ぼくの頭より大きいよ。",
              .zhHant = "武多夫：找到啦！比我的頭還大。"}},
            {6,
             {.en = "Vudov: You can have a lick too, Uncle.",
              .zh = "武多夫：叔叔，你也可以尝一口。",
              .ja = "ヴドフ：おじさんもなめていいよ。",
              .zhHant = "武多夫：叔叔，你也可以嘗一口。"}},
            {7,
             {.en = "Vudov: And I promise to brush my teeth.",
              .zh = "武多夫：我保证会好好刷牙。",
              .ja = "ヴドフ：ちゃんと歯もみがくからね。",
              .zhHant = "武多夫：我保證會好好刷牙。"}},
        },
    .hasKorean = false,
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-36",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p05_fengche0_i.png":{"combine":["s01_p11_stick_i.png"],"combineItem":["s05_p05_fengche1_i.png"],"hints":["hint_6","answer_6"]},
        "s01_p11_stick_i.png":{"combine":["s05_p05_fengche0_i.png"],"combineItem":["s05_p05_fengche1_i.png"],"hints":["hint_6","answer_6"]},
        "s01_p12_box_i.png":{"pop":["s01_p12_box"]},
        "s06_p06_wawa_i.png":{"pop":["s06_p06_wawa"]},
        "s02_p06_candy_i.png":{"pop":["s02_p06_candy"]}})",
    .opening = {1, 2, 3, 4},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}}, .form = EndingForm::Cut},
    .games = {game<ClawMachine, kClaw>("s06_p09")},
};

// The instantiation has to follow the class definition, as describe is given the complete room
// type.
template RoomClass describe<CandyShop>();

}  // namespace vaultlark::rooms
