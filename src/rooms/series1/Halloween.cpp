// Trick or treat at a house full of candles and skulls.
#include "rooms/common/ReviewEnding.h"
#include "rooms/common/Room.h"
#include "rooms/games/BalanceLock.h"
#include "rooms/games/CandleSequence.h"
#include "rooms/games/SkullGame.h"

namespace vaultlark::rooms {

// The sheet has no ending field. The closing lines appear as text cases of the scene s00_opendoor
// instead, and the review offer is attached to s05 in code.
class Halloween : public NamedRoomFrame<Halloween> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        // The sheet is installed first, and the review offer is then added to the room as an extra
        // that the sheet doesn't describe.
        install(*this, kSheet);
        offerReviewOn(*this, "s05");
    }
};

constinit const RoomSheet Halloween::kSheet{
    .name = "Halloween",
    .story =
        {
            {1,
             {.en = "Vudov: It's Halloween at last!",
              .zh = "武多夫：终于到万圣节啦！",
              .ja = "ヴドフ：やっとハロウィンだ！",
              .zhHant = "武多夫：終於到萬聖節啦！"}},
            {2,
             {.en = "Vudov: Trick or treat! Is anybody home?",
              .zh = "武多夫：不给糖就捣蛋！有人在家吗？",
              .ja = "ヴドフ：トリック・オア・トリート！誰かいますか？",
              .zhHant = "武多夫：不給糖就搗蛋！有人在家嗎？"}},
            {3,
             {.en = "Nobody answers, but a candle flickers in the window.",
              .zh = "没有人应声，窗里却有烛光在摇曳。",
              .ja = "返事はない。けれど窓辺でろうそくが揺れている。",
              .zhHant = "沒有人應聲，窗裡卻有燭光在搖曳。"}},
            {4,
             {.en = "A note says: \"Solve my riddles and the sweets are yours.\"",
              .zh = "纸条上写着：“解开谜题，糖果就归你。”",
              .ja = "貼り紙には「謎を解いたらお菓子をあげよう」とある。",
              .zhHant = "紙條上寫著：「解開謎題，糖果就歸你。」"}},
            {5,
             {.en = "Vudov: I'm not scared. Not very.",
              .zh = "武多夫：我才不怕呢，就一点点怕。",
              .ja = "ヴドフ：こわくなんかないぞ。ちょっとしか。",
              .zhHant = "武多夫：我才不怕呢，就一點點怕。"}},
            {6,
             {.en = "Vudov: The door is opening!",
              .zh = "武多夫：门开了！",
              .ja = "ヴドフ：ドアが開いていく！",
              .zhHant = "武多夫：門開了！"}},
            {7,
             {.en = "Vudov: Uncle! So it was you all along.",
              .zh = "武多夫：叔叔！原来一直是你呀。",
              .ja = "ヴドフ：おじさん！ぜんぶおじさんだったんだね。",
              .zhHant = "武多夫：叔叔！原來一直是你呀。"}},
            {8,
             {.en = "Uncle: Happy Halloween! Here are your sweets.",
              .zh = "叔叔：万圣节快乐！这是你的糖果。",
              .ja = "おじさん：ハッピーハロウィン！はい、お菓子だよ。",
              .zhHant = "叔叔：萬聖節快樂！這是你的糖果。"}},
            {9, {.en = "Uncle: Boo!", .zh = "叔叔：哇！", .ja = "おじさん：ばあ！", .zhHant = "叔叔：哇！"}},
        },
    .hasKorean = false,
    .hasLabels = false,
    .steps = "1-24",
    .pictures = {.hints = kNoStep, .answers = "1 4-6 8 9 11-13 21 22", .extension = ".png"},
    .items = R"({
        "s04_p03_knife_i.png":{"combine":["s01_p05_beanbag_i.png"],"combineItem":["s01_p05_bean_i.png"],"hints":["hint_18","answer_18"]},
        "s01_p05_beanbag_i.png":{"combine":["s04_p03_knife_i.png"],"combineItem":["s01_p05_bean_i.png"],"hints":["hint_18","answer_18"]},
        "s00_p04_candyA_i.png":{"combine":["s03_p06_candyB_i.png"],"combineItem":["s00_p07_candy_i.png"]},
        "s03_p06_candyB_i.png":{"combine":["s00_p04_candyA_i.png"],"combineItem":["s00_p07_candy_i.png"]}})",
    .firstScene = "s00_LoopAction",
    .opening = {2, 3, 4, 5},
    .textCases = {{"s00_LoopAction", "s00_tips", 2},
                  {"s00_opendoor", "s00_opendoor_info6", 6},
                  {"s00_opendoor", "s00_opendoor_info2", 9},
                  {"s00_opendoor", "s00_opendoor_info7", 7},
                  {"s00_opendoor", "s00_opendoor_info8", 8}},
    .games = {game<CandleSequence>("s03_p05"), game<BalanceLock>("s02_p05_lock"),
              game<SkullGame>("s03_p07_game")},
};

// This makes the compiler generate describe for the room here, so the sheet can stay out of any
// header.
template RoomClass describe<Halloween>();

}  // namespace vaultlark::rooms
