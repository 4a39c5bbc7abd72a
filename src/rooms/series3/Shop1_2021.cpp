// Canvassing for Uncle in the shopping street.
#include "rooms/common/Room.h"
#include "rooms/games/BattleTimeline.h"
#include "rooms/games/PotionGame.h"

namespace vaultlark::rooms {

// Sets up the shopping street with a potion game from its sheet and a battle requested in code.
// The sheet is installed before the battle call, and both work on the same room object.
class Shop1_2021 : public RoomFrame<Shop1_2021> {
public:
    static const RoomSheet kSheet;

    void setupStaticVars() override {
        install(*this, kSheet);
        playBattleWhenShown(*this);
    }
};

// Step 37_1 is an extra between 37 and 38, giving 37 + 1 + 3 = 41 steps. Its hint text is supplied
// in texts as a single space, which is not the same as an empty string, and only en is set; the
// other languages keep their defaults. If the step is renamed, the key hint_37_1 has to follow.
constinit const RoomSheet Shop1_2021::kSheet{
    .name = "Shop1_2021",
    .story =
        {
            {1,
             {.en = "Uncle: It's election day. I wonder whether I'll win.",
              .zh = "叔叔：今天是选举日，不知道我能不能当选。",
              .ja = "おじさん：今日は選挙の日だ。当選できるかなあ。",
              .ko = "삼촌: 오늘이 선거 날이구나. 내가 당선될 수 있을까.",
              .zhHant = "叔叔：今天是選舉日，不知道我能不能當選。"}},
            {2,
             {.en = "Vudov: I'll canvass for you! Off to the shopping street!",
              .zh = "武多夫：我来帮你拉票！去商店街喽！",
              .ja = "ヴドフ：ぼくが票を集めてあげる！商店街へ出発！",
              .ko = "부도프: 제가 표를 모아 올게요! 상점가로 출발!",
              .zhHant = "武多夫：我來幫你拉票！去商店街嘍！"}},
            {3,
             {.en = "Vudov: I've got the vote at last!",
              .zh = "武多夫：终于拿到这一票了！",
              .ja = "ヴドフ：やっと一票を手に入れたよ！",
              .ko = "부도프: 드디어 한 표를 얻었어요!",
              .zhHant = "武多夫：終於拿到這一票了！"}},
            {4,
             {.en = "Uncle: Thank you, Vudov. Now I can win!",
              .zh = "叔叔：谢谢你，武多夫，这下我能当选了！",
              .ja = "おじさん：ありがとう、ヴドフ。これで当選できるぞ！",
              .ko = "삼촌: 고맙다, 부도프. 이제 당선될 수 있겠구나!",
              .zhHant = "叔叔：謝謝你，武多夫，這下我能當選了！"}},
        },
    .labels = {{"1 2", "开场语"}, {"3 4", "结束语"}},
    .steps = "1-37 37_1 38-40",
    .texts = {{"hint_37_1", {.en = " "}}},
    .omittedTexts = {"hint_text"},
    .pictures = {.hints = kNoStep},
    .items = R"({"s00_p02_2_2_1_pig_0_i.png":{"pop":["s00_p02_2_2_1_pig_0"]}})",
    .opening = {1, 2},
    .ending = {.node = "s00_p00_over", .lines = {{3}, {4}}, .form = EndingForm::Animated},
    .games = {game<PotionGame>("s03_p02_1")},
};

// The class name starts the same way as its sheet's name string, but nothing here ties the two, so
// a rename must touch both.
template RoomClass describe<Shop1_2021>();

}  // namespace vaultlark::rooms
