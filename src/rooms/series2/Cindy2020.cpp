// A visit to Cindy, the painter.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

class Cindy2020 : public RoomFrame<Cindy2020> {
public:
    // Only a declaration; the value follows the class, so there must be exactly one definition in
    // the program.
    static const RoomSheet kSheet;

    // With override, a changed signature in the base stops the build instead of leaving this sheet
    // uninstalled.
    void setupStaticVars() override { install(*this, kSheet); }
};

// items is JSON inside a raw string, so the compiler can't catch a missing quote or comma in it.
// The popped name must be spelled out, because it doesn't always follow from the key:
// s00_p06_closedpaint_i.png pops s00_p06_paint, not s00_p06_closedpaint.
constinit const RoomSheet Cindy2020::kSheet{
    .name = "Cindy2020",
    .story =
        {
            {1,
             {.en = "Vudov: My friend Cindy has asked me to her studio.",
              .zh = "武多夫：我的朋友辛迪请我去她的画室。",
              .ja = "ヴドフ：友だちのシンディがアトリエに呼んでくれたよ。",
              .ko = "부도프: 친구 신디가 화실에 초대했어요.",
              .zhHant = "武多夫：我的朋友辛迪請我去她的畫室。"}},
            {2,
             {.en = "A note says: \"Come and find my newest painting.\"",
              .zh = "纸条上写着：“来找找我的新画吧。”",
              .ja = "メモには「新しい絵を見つけてね」とある。",
              .ko = "쪽지에는 \"내 새 그림을 찾아봐\"라고 적혀 있다.",
              .zhHant = "紙條上寫著：「來找找我的新畫吧。」"}},
            {3,
             {.en = "Vudov: She always did love a riddle.",
              .zh = "武多夫：她一向喜欢出谜题。",
              .ja = "ヴドフ：シンディは昔からなぞなぞが好きなんだ。",
              .ko = "부도프: 신디는 늘 수수께끼를 좋아했어요.",
              .zhHant = "武多夫：她一向喜歡出謎題。"}},
            {4,
             {.en = "Vudov: A painting should hang here.",
              .zh = "武多夫：这里本该挂着一幅画。",
              .ja = "ヴドフ：ここに絵が掛かるはずなんだけど。",
              .ko = "부도프: 여기에 그림이 걸려 있어야 해요.",
              .zhHant = "武多夫：這裡本該掛著一幅畫。"}},
            {5,
             {.en = "Vudov: So this is the new painting.",
              .zh = "武多夫：原来这就是那幅新画。",
              .ja = "ヴドフ：これが新しい絵なんだね。",
              .ko = "부도프: 이게 새 그림이군요.",
              .zhHant = "武多夫：原來這就是那幅新畫。"}},
            {6,
             {.en = "Vudov: Wait, I know that face.",
              .zh = "武多夫：等等，这张脸好眼熟。",
              .ja = "ヴドフ：あれ、この顔、見たことがある。",
              .ko = "부도프: 잠깐, 아는 얼굴이에요.",
              .zhHant = "武多夫：等等，這張臉好眼熟。"}},
            {7,
             {.en = "Vudov: It's me!",
              .zh = "武多夫：是我呀！",
              .ja = "ヴドフ：ぼくだ！",
              .ko = "부도프: 바로 저예요!",
              .zhHant = "武多夫：是我呀！"}},
            {8,
             {.en = "Vudov: Thank you, Cindy. I love it.",
              .zh = "武多夫：谢谢你，辛迪，我太喜欢了。",
              .ja = "ヴドフ：ありがとう、シンディ。すごくうれしい。",
              .ko = "부도프: 고마워, 신디. 정말 마음에 들어.",
              .zhHant = "武多夫：謝謝你，辛迪，我太喜歡了。"}},
        },
    .labels = {{"1-3", "开场语"}, {"4", "提示语"}, {"5-8", "结束语"}},
    .steps = "1-50",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s05_p03_1_stick_i.png":{"pop":["s05_p03_1_stick"]},
        "s05_p02_cafeji_i.png":{"pop":["s05_p02_cafeji"]},
        "s00_p06_closedpaint_i.png":{"pop":["s00_p06_paint"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p01", "s00_p01_hint", 4}},
    .ending = {.node = "s00_p01_over", .lines = {{5}, {6}, {7}, {8}}, .form = EndingForm::Animated},
};

// Emits describe for this room here, so that other translation units can link to it without seeing
// the class.
template RoomClass describe<Cindy2020>();

}  // namespace vaultlark::rooms
