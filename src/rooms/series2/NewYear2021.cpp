// Up early for the year's first sunrise.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Keeps a room's content in one constant sheet and gives it to install when setupStaticVars runs.
// The story numbers are names and not a playing order: the ending uses 4 to 6, while the hint text
// is 7, the last in the table. Whoever adds a line should pick an unused number and then add it to
// labels and to the list that should use it.
class NewYear2021 : public RoomFrame<NewYear2021> {
public:
    static const RoomSheet kSheet;

    // Overrides a virtual function of the base, so it can be reached through a base reference.
    void setupStaticVars() override { install(*this, kSheet); }
};

constinit const RoomSheet NewYear2021::kSheet{
    .name = "NewYear2021",
    .story =
        {
            {1,
             {.en = "Uncle: Wake up, Vudov. It's New Year's Day.",
              .zh = "叔叔：醒醒，武多夫，今天是元旦。",
              .ja = "おじさん：起きて、ヴドフ。元日だよ。",
              .ko = "삼촌: 일어나렴, 부도프. 새해 첫날이야.",
              .zhHant = "叔叔：醒醒，武多夫，今天是元旦。"}},
            {2,
             {.en = "Vudov: But it's still dark outside.",
              .zh = "武多夫：可外面天还黑着呢。",
              .ja = "ヴドフ：でも外はまだ暗いよ。",
              .ko = "부도프: 하지만 밖은 아직 깜깜해요.",
              .zhHant = "武多夫：可外面天還黑著呢。"}},
            {3,
             {.en = "Uncle: We're going to see the first sunrise of the year.",
              .zh = "叔叔：我们要去看新年的第一次日出。",
              .ja = "おじさん：初日の出を見に行くんだよ。",
              .ko = "삼촌: 새해 첫 해돋이를 보러 갈 거란다.",
              .zhHant = "叔叔：我們要去看新年的第一次日出。"}},
            {4,
             {.en = "Vudov: There's the sun! It's all golden.",
              .zh = "武多夫：太阳出来了！金灿灿的。",
              .ja = "ヴドフ：お日さまだ！金色に光ってる。",
              .ko = "부도프: 해가 떠요! 온통 금빛이에요.",
              .zhHant = "武多夫：太陽出來了！金燦燦的。"}},
            {5,
             {.en = "Uncle: Have you made a wish?",
              .zh = "叔叔：许愿了吗？",
              .ja = "おじさん：お願いごとはしたかい？",
              .ko = "삼촌: 소원은 빌었니?",
              .zhHant = "叔叔：許願了嗎？"}},
            {6,
             {.en = "Vudov: Yes, for another year of adventures!",
              .zh = "武多夫：许了，希望今年也有好多冒险！",
              .ja = "ヴドフ：うん、今年もたくさん冒険できますように！",
              .ko = "부도프: 네, 올해도 모험이 가득하길 빌었어요!",
              .zhHant = "武多夫：許了，希望今年也有好多冒險！"}},
            {7,
             {.en = "Vudov: I must hurry, or the sun will be up.",
              .zh = "武多夫：得快点，不然太阳就出来了。",
              .ja = "ヴドフ：急がないと日が昇っちゃう。",
              .ko = "부도프: 서두르지 않으면 해가 떠 버려요.",
              .zhHant = "武多夫：得快點，不然太陽就出來了。"}},
        },
    .labels = {{"1-3", "开场语"}, {"7", "提示语"}, {"4-6", "结束语"}},
    .steps = "1-29 36 30 32 33 31 34 35",
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s03_p04_kanata_i.png":{"pop":["s03_p04_kanata"]},
        "s02_p05_lid_i.png":{"pop":["s02_p05_lid"]}})",
    .opening = {1, 2, 3},
    .textCases = {{"s00_p12", "s00_p01_hint", 7}},
    .ending = {.node = "s00_p02_over", .lines = {{4}, {5, Ink::Yellow}, {6}}, .form = EndingForm::Animated},
};

// The template argument is the class itself, so each room needs its own line like this one.
template RoomClass describe<NewYear2021>();

}  // namespace vaultlark::rooms
