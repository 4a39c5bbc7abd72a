// A dig in a pyramid, until a trap shuts the way out.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the pyramid room from a constant sheet, with neither a game nor extra wiring in the
// override.
class Pyramid2021 : public RoomFrame<Pyramid2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps start with 7-10 and then return to 1-6 before going on from 11, so the first number in
// the string is not the lowest. Every number from 1 to 35 still occurs once. The two speaker
// halves name each other and share one result and one hint pair, number 11; keep these entries in
// agreement. hasSimplifiedChinese is false because the five story lines carry no zh text, although
// the labels are written in Chinese.
constinit const RoomSheet Pyramid2021::kSheet{
    .name = "Pyramid2021",
    .story =
        {
            {1,
             {.en = "Vudov: So this is the inside of a pyramid! What does this stone do?",
              .ja = "ヴドフ：これがピラミッドの中かあ！この石は何だろう？",
              .ko = "부도프: 여기가 피라미드 안이구나! 이 돌은 뭐예요?",
              .zhHant = "武多夫：這就是金字塔的裡面啊！這塊石頭是做什麼的？"}},
            {2,
             {.en = "Uncle: Don't touch it! Too late, the trap has shut us in.",
              .ja = "おじさん：さわるな！遅かった、仕掛けで閉じ込められたぞ。",
              .ko = "삼촌: 만지지 마! 늦었구나, 함정 때문에 갇혀 버렸어.",
              .zhHant = "叔叔：別碰！晚了，機關把我們關在裡面了。"}},
            {3,
             {.en = "Vudov: Sorry! I'll find us another way out.",
              .ja = "ヴドフ：ごめんなさい！ほかの出口を探すよ。",
              .ko = "부도프: 죄송해요! 제가 다른 출구를 찾아볼게요.",
              .zhHant = "武多夫：對不起！我來找別的出口。"}},
            {4,
             {.en = "Uncle: Daylight at last! I thought we'd end up as mummies.",
              .ja = "おじさん：やっと日の光だ！ミイラになるかと思ったよ。",
              .ko = "삼촌: 드디어 햇빛이구나! 미라가 되는 줄 알았다.",
              .zhHant = "叔叔：終於見到陽光了！我還以為我們要變成木乃伊了。"}},
            {5,
             {.en = "Vudov: Archaeology is such fun! Where do we dig next?",
              .ja = "ヴドフ：考古学って楽しいね！次はどこを掘るの？",
              .ko = "부도프: 고고학은 정말 재미있어요! 다음엔 어디를 발굴해요?",
              .zhHant = "武多夫：考古真好玩！下次我們去哪裡挖？"}},
        },
    .hasSimplifiedChinese = false,
    .labels = {{"4 5", "结束语"}},
    .steps = "7-10 1-6 11-35",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s00_p02_2_weightbox_i.png":{"pop":["s00_p02_2_weightbox"]},
        "s03_p04_speaker2_i.png":{"combine":["s01_p01_2_speaker1_i.png"],"combineItem":["s03_p04_speaker_i.png"],"hints":["hint_11","answer_11"]},
        "s01_p01_2_speaker1_i.png":{"combine":["s03_p04_speaker2_i.png"],"combineItem":["s03_p04_speaker_i.png"],"hints":["hint_11","answer_11"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s00_p01_over", .lines = {{4}, {5}}, .form = EndingForm::Animated},
};

template RoomClass describe<Pyramid2021>();

}  // namespace vaultlark::rooms
