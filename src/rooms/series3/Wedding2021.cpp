// A wedding on a cruise ship, without the flower crown and the ring.
#include "rooms/common/Room.h"
#include "rooms/games/BattleTimeline.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up a room in two steps: install receives the constant sheet, and then a separate call
// arranges the battle. The sheet covers the story, the items and the potion game, so the battle is
// the one part of the room's behaviour that is not found there.
class Wedding2021 : public RoomFrame<Wedding2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        // The battle is not in the sheet's games list, which names just the potion game, so
        // removing this call would drop it without any change to the data.
        playBattleWhenShown(*this);
    }
};

// The items table holds two pairs that combine: the two toy parts give the toy, and the fishing
// line and the pole give the fishing rod. Each half has its own entry naming the other half, and
// both entries of a pair repeat the same combineItem and hints, 23 for the toy and 37 for the rod.
// A change to one entry must be made in its partner too, or the result would depend on which half
// is looked up. The three other items have just a pop entry.
constinit const RoomSheet Wedding2021::kSheet{
    .name = "Wedding2021",
    .story =
        {
            {1,
             {.en = "Vudov: My sister is getting married today!",
              .zh = "武多夫：今天姐姐要结婚啦！",
              .ja = "ヴドフ：今日はお姉ちゃんの結婚式だ！",
              .ko = "부도프: 오늘은 누나가 결혼하는 날이야!",
              .zhHant = "武多夫：今天姐姐要結婚啦！"}},
            {2,
             {.en = "Vudov: But something is wrong. Nobody can find the flower crown or the diamond ring.",
              .zh = "武多夫：可是出事了，花冠和钻戒都找不到了。",
              .ja = "ヴドフ：でも大変だ。花の冠とダイヤの指輪が見つからない。",
              .ko = "부도프: 그런데 큰일이야. 화관과 다이아몬드 반지가 안 보여.",
              .zhHant = "武多夫：可是出事了，花冠和鑽戒都找不到了。"}},
            {3,
             {.en = "Vudov: I'll find them, so that she has a wedding to remember.",
              .zh = "武多夫：我一定要找到它们，给姐姐一场难忘的婚礼。",
              .ja = "ヴドフ：ぼくが見つけて、思い出に残る式にしてあげよう。",
              .ko = "부도프: 내가 찾아서 누나에게 잊지 못할 결혼식을 만들어 줄 거야.",
              .zhHant = "武多夫：我一定要找到它們，給姐姐一場難忘的婚禮。"}},
            {4,
             {.en = "Vudov: The wedding has gone well at last. Be happy, Sis!",
              .zh = "武多夫：婚礼总算顺利完成了。姐姐，要幸福哦！",
              .ja = "ヴドフ：無事に式が挙げられた。お姉ちゃん、お幸せに！",
              .ko = "부도프: 결혼식이 드디어 무사히 끝났어. 누나, 행복해야 해!",
              .zhHant = "武多夫：婚禮總算順利完成了。姐姐，要幸福哦！"}},
        },
    .labels = {{"4", "结束语"}},
    .steps = "1-41",
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = kNoStep},
    .items = R"({
        "s02_p03_2_toyPart2_i.png":{"combine":["s04_p02_toyPart1_i.png"],"combineItem":["s02_p03_2_toy_i.png"],"hints":["hint_23","answer_23"]},
        "s04_p02_toyPart1_i.png":{"combine":["s02_p03_2_toyPart2_i.png"],"combineItem":["s02_p03_2_toy_i.png"],"hints":["hint_23","answer_23"]},
        "s04_p01_1_fishingline_i.png":{"combine":["s01_p02_2_5_pole_i.png"],"combineItem":["s01_p02_2_5_fishingrod_i.png"],"hints":["hint_37","answer_37"]},
        "s01_p02_2_5_pole_i.png":{"combine":["s04_p01_1_fishingline_i.png"],"combineItem":["s01_p02_2_5_fishingrod_i.png"],"hints":["hint_37","answer_37"]},
        "s01_p02_2_4_redenvelope_i.png":{"pop":["s01_p02_2_4_redenvelope"]},
        "s04_p03_bottle_i.png":{"pop":["s04_p03_bottle"]},
        "s03_p03_2_2_champagne_i.png":{"pop":["s03_p03_2_2_champagne"]}})",
    .opening = {1, 2, 3},
    .ending = {.node = "s04_p04_over", .lines = {{4}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

template RoomClass describe<Wedding2021>();

}  // namespace vaultlark::rooms
