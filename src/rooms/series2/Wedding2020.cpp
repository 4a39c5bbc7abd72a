// A wedding, with the rings mislaid.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Sets up the wedding room by giving install a constant sheet and the room object. The sheet ties
// story lines to scenes by number, so the numbering and the lists that use it have to change
// together.
class Wedding2020 : public RoomFrame<Wedding2020> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// Each of the seven story lines has one place: 1 to 3 in the opening, 4 in the text case for
// s00_p01, and 5 to 7 in the ending. A new line in the middle would shift the later numbers, and
// then labels, textCases and ending all need the same shift. In items, the popped name is the key
// without its _i.png tail: s06_p05_flower_i.png gives s06_p05_flower.
constinit const RoomSheet Wedding2020::kSheet{
    .name = "Wedding2020",
    .story =
        {
            {1,
             {.en = "Uncle: The wedding starts in an hour.",
              .zh = "叔叔：婚礼一小时后开始。",
              .ja = "おじさん：結婚式まであと一時間だ。",
              .ko = "삼촌: 한 시간 뒤면 결혼식이 시작된단다.",
              .zhHant = "叔叔：婚禮一小時後開始。"}},
            {2,
             {.en = "Vudov: Uncle, the ring box is empty!",
              .zh = "武多夫：叔叔，戒指盒是空的！",
              .ja = "ヴドフ：おじさん、指輪の箱が空っぽだよ！",
              .ko = "부도프: 삼촌, 반지 상자가 비었어요!",
              .zhHant = "武多夫：叔叔，戒指盒是空的！"}},
            {3,
             {.en = "Uncle: Oh no. Help me look, quickly!",
              .zh = "叔叔：糟了，快帮我找找！",
              .ja = "おじさん：大変だ。急いで一緒に探しておくれ！",
              .ko = "삼촌: 큰일이구나. 어서 같이 찾아보자!",
              .zhHant = "叔叔：糟了，快幫我找找！"}},
            {4,
             {.en = "Vudov: They can't begin without the rings.",
              .zh = "武多夫：没有戒指，婚礼就没法开始。",
              .ja = "ヴドフ：指輪がないと式が始められないよ。",
              .ko = "부도프: 반지가 없으면 시작할 수 없어요.",
              .zhHant = "武多夫：沒有戒指，婚禮就沒法開始。"}},
            {5,
             {.en = "Vudov: Here are the rings, just in time.",
              .zh = "武多夫：戒指来啦，正好赶上。",
              .ja = "ヴドフ：指輪だよ。ぎりぎり間に合った。",
              .ko = "부도프: 반지 여기 있어요. 딱 맞춰 왔어요.",
              .zhHant = "武多夫：戒指來啦，正好趕上。"}},
            {6,
             {.en = "Vudov: The bride looks so happy.",
              .zh = "武多夫：新娘看起来好幸福。",
              .ja = "ヴドフ：花嫁さん、とっても幸せそう。",
              .ko = "부도프: 신부가 정말 행복해 보여요.",
              .zhHant = "武多夫：新娘看起來好幸福。"}},
            {7,
             {.en = "Vudov: Congratulations!",
              .zh = "武多夫：新婚快乐！",
              .ja = "ヴドフ：おめでとう！",
              .ko = "부도프: 결혼 축하해요!",
              .zhHant = "武多夫：新婚快樂！"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-7", "结束语"}},
    .steps = "1-38",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p01_2_envelope_i.png":{"pop":["s05_p01_2_envelope"]},
        "s04_p04_3_wine_i.png":{"pop":["s04_p04_3_wine"]},
        "s06_p05_flower_i.png":{"pop":["s06_p05_flower"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}}, .form = EndingForm::Animated},
};

// This must stay below the class, whose complete type is available from there on, and inside the
// namespace, because the template is named without a qualifier.
template RoomClass describe<Wedding2020>();

}  // namespace vaultlark::rooms
