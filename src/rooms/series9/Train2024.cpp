// A sightseeing train runs into an emergency drill.
#include "rooms/common/Room.h"

namespace vaultlark::rooms {

// Puts a room together from a constant sheet, which setupStaticVars installs. The story table
// holds the text by id; the opening refers to ids 1 and 2, the ending to 3 and 4.
class Train2024 : public RoomFrame<Train2024> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override { install(*this, kSheet); }
};

// The steps are split so that 15_1, 16_1, 28_1 and 31_1 each follow their whole number; joining
// the ranges into 1-36 would drop these four. The quotation marks are part of the story text, so a
// new line or language needs its own pair.
constinit const RoomSheet Train2024::kSheet{
    .name = "Train2024",
    .story =
        {
            {1,
             {.en = "Vudov: \"Today, I finally have the chance to ride on a sightseeing train!\"",
              .zh = "武多夫：“今天终于有机会坐观光列车了！”",
              .ja = "ヴドフ：「今日はやっと観光列車に乗れるぞ！」",
              .ko = "부도프: \"오늘 드디어 관광 열차를 타게 됐어요!\"",
              .zhHant = "武多夫：「今天終於有機會坐觀光列車了！」"}},
            {2,
             {.en = "Uncle: \"Enjoy the journey!\"",
              .zh = "叔叔：“好好享受旅程吧！”",
              .ja = "おじさん：「旅を楽しもう！」",
              .ko = "삼촌: \"여행을 즐기렴!\"",
              .zhHant = "叔叔：「好好享受旅程吧！」"}},
            {3,
             {.en = "Vudov: \"Ah! It turns out it was just a drill, scared me haha\"",
              .zh = "武多夫：“啊！原来只是演习，吓死我了，哈哈”",
              .ja = "ヴドフ：「なんだ、ただの訓練だったのか。びっくりした、あはは」",
              .ko = "부도프: \"아! 그냥 훈련이었네요. 깜짝 놀랐어요, 하하\"",
              .zhHant = "武多夫：「啊！原來只是演習，嚇死我了，哈哈」"}},
            {4,
             {.en = "Uncle: \"Glad we arrived safely!\"",
              .zh = "叔叔：“平安到达就好！”",
              .ja = "おじさん：「無事に着いてよかった！」",
              .ko = "삼촌: \"무사히 도착해서 다행이구나!\"",
              .zhHant = "叔叔：「平安到達就好！」"}},
        },
    .steps = "1-15 15_1 16 16_1 17-28 28_1 29-31 31_1 32-36",
    .items = R"({"s05_p01_1_2_1_phone_i.png":{"pop":["s05_p01_1_2_1_phone"]}})",
    .opening = {1, 2},
    .ending = {.node = "s06_p01_over", .lines = {{3}, {4, Ink::Yellow}}},
};

template RoomClass describe<Train2024>();

}  // namespace vaultlark::rooms
